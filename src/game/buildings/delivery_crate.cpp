/*
 * Runs a delivery requirement straight from the saved world, with no building behind it. Start
 * either finds the key completed and shows the crate finished, or readies its record and hands
 * over to the base through Init. Deliveries are booked into the list that CollectedItems looks up,
 * and Completed moves the key before the crate is shown finished.
 */
#include "game/buildings/delivery_crate.h"

#include "engine/core/log.h"
#include "game/data/game_data_controller.h"
#include "game/world/building_records.h"

namespace game {

void DeliveryCrate::Start() {
    ConstructionItemRequirementController::Start();
    WorldData* world = World();
    if (world == nullptr) {
        engine::Log::Error("delivery crate \"" + key + "\": no game record to book into");
        return;
    }
    // Tested before GetBuildingData is reached, which would otherwise make a record for a key
    // already completed.
    if (IsBuildingCompleted(*world, key)) {
        ShowFinished(false);
        return;
    }
    // Makes the record on first need, so CollectedItems, which only searches, has a list to give
    // once Init runs.
    GetBuildingData(*world, key).State = BuildingState::Ready;
    Init();
}

std::vector<ItemData>* DeliveryCrate::CollectedItems() {
    WorldData* world = World();
    BuildingConstructionData* record = world != nullptr ? FindBuildingData(*world, key) : nullptr;
    return record != nullptr ? &record->CollectedItems : nullptr;
}

void DeliveryCrate::Completed() {
    if (WorldData* world = World()) {
        SetCompletedBuilding(*world, key);
    }
    ShowFinished(true);
}

WorldData* DeliveryCrate::World() {
    GameDataController* owner = GameDataController::Instance();
    GameData* record = owner != nullptr ? owner->Data() : nullptr;
    return record != nullptr ? &record->WorldData : nullptr;
}

void DeliveryCrate::ShowFinished(bool justNow) {
    // Set before the event is raised, so a listener that asks IsFinished gets true.
    isFinished = true;
    if (engine::GameObject* counters = canvas.Get()) {
        counters->SetActive(false);
    }
    if (engine::GameObject* point = stopPoint.Get()) {
        point->SetActive(false);
    }
    if (OnFinishedEvent.HasListeners()) {
        OnFinishedEvent.Invoke(justNow);
    }
}

} // namespace game
