#pragma once

#include "engine/core/ref.h"
#include "game/interaction/stop_point_interaction_ability.h"

namespace game {

class CharacterBagController;
class ItemCollector;
class ItemReceiver;
class ItemStackController;

// Lets a building's stack send its items into the character's bag. The stack starts sending when the
// character first comes to rest on its take-items point and goes on while the character moves about
// inside it, until the character leaves that point.
class TakeItemAbility : public StopPointInteractionAbility {
public:
    TakeItemAbility() { stopPointType = StopPointType::TakeItems; }

    // Set in the scene: the character's bag, receiver and collector.
    engine::Ref<CharacterBagController> bagController;
    engine::Ref<ItemReceiver> itemReceiver;
    engine::Ref<ItemCollector> itemCollector;

protected:
    void OnEnterIdleState() override;
    void OnExitIdleState() override {}
    void OnEnterStopPoint(StopPoint& stopPoint) override;
    void OnExitStopPoint(StopPoint* stopPoint) override;

private:
    engine::Ref<ItemStackController> itemStockController;
};

} // namespace game
