#pragma once

#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "game/data/world_data.h"
#include "game/requirements/construction_item_requirement_controller.h"

namespace game {

// A crate that wants a few items delivered: the stand-in for a construction site until buildings come.
// It books into a construction record under its key, like a building would, and when full it moves the
// key to the completed buildings. A restarted game finds a half-filled crate where it was and a full one
// finished.
class DeliveryCrate : public ConstructionItemRequirementController {
public:
    // Set in the scene.
    std::string key;
    std::vector<ItemInfo> requiredItems;
    // Switched off when the crate is finished.
    engine::Ref<engine::GameObject> canvas;
    engine::Ref<engine::GameObject> stopPoint;

    // Raised once the crate is finished: with true when it has just filled up, with false when it was
    // finished in an earlier game and is set up so.
    engine::Event<bool> OnFinishedEvent;

    [[nodiscard]] bool IsFinished() const { return isFinished; }

protected:
    // After the receiver is wired: finished when its key is completed, else ready for deliveries from its
    // record, which is made on first need.
    void Start() override;

    [[nodiscard]] const std::vector<ItemInfo>& RequiredItems() const override { return requiredItems; }
    [[nodiscard]] std::vector<ItemData>* CollectedItems() override;
    void Completed() override;

private:
    // The world part of the live record, or null without one.
    [[nodiscard]] static WorldData* World();
    void ShowFinished(bool justNow);

    bool isFinished = false;
};

} // namespace game
