#pragma once

#include <string_view>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "game/interaction/stop_point_interaction_ability.h"
#include "game/transfer/i_required_item_transfer.h"

namespace game {

class CharacterBagController;
class ItemRequirementController;
class ItemSender;

// Delivers from the character's bag what a tile's or building's requirement still wants, while the
// character rests on the requirement's stop point. Moving stops the flow and coming to rest again
// restarts it from the current counts; flights already in the air still land.
class RequiredItemTransferAbility : public StopPointInteractionAbility, public IRequiredItemTransfer {
public:
    RequiredItemTransferAbility() { stopPointType = StopPointType::ItemRequirement; }

    // Set in the scene: the character's own sender and bag.
    engine::Ref<ItemSender> itemSender;
    engine::Ref<CharacterBagController> bagController;

    // Null while no requirement is remembered.
    [[nodiscard]] const std::vector<ItemInfo>* GetRequiredItems() override;
    // Straight to the character's bag; an absent bag holds nothing.
    [[nodiscard]] int GetItemCount(std::string_view itemName) override;
    int DecreaseItem(std::string_view itemName, int count) override;
    [[nodiscard]] bool IsAvailable() override { return true; }

    // Whether the delivering routine runs now.
    [[nodiscard]] bool IsTransferring() const;

protected:
    void OnEnterIdleState() override;
    void OnExitIdleState() override { StopTransfer(); }
    void OnEnterStopPoint(StopPoint& stopPoint) override;
    void OnExitStopPoint(StopPoint* stopPoint) override;
    void OnDisable() override;

private:
    void StopTransfer();

    engine::Ref<ItemRequirementController> itemRequirementController;
    engine::RoutineHandle transferRoutine;
};

} // namespace game
