/*
 * Runs a construction site from set-up to removal. Awake finds the building above it and the
 * requirement beside it, Init starts that requirement and announces the set-up, and
 * UpdateReadyState shows or hides parts according to the saved record. Completed hides the site,
 * reports to the building and schedules the object's destruction.
 */
#include "game/buildings/building_construction_controller.h"

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "game/buildings/building_controller.h"
#include "game/buildings/building_item_requirement_controller.h"
#include "game/buildings/i_building_world.h"

namespace game {

void BuildingConstructionController::Awake() {
    if (auto* found = GetGameObject().GetComponentInParent<BuildingController>(true)) {
        buildingController = found->SelfRef<BuildingController>();
    }
    if (auto* found = GetGameObject().GetComponent<BuildingItemRequirementController>()) {
        requirement = found->SelfRef<BuildingItemRequirementController>();
    }
}

BuildingController* BuildingConstructionController::Building() const { return buildingController.Get(); }

BuildingItemRequirementController* BuildingConstructionController::Requirement() const { return requirement.Get(); }

game::BuildingConstructionData* BuildingConstructionController::BuildingConstructionData() const {
    const BuildingController* building = buildingController.Get();
    IBuildingWorld* world = IBuildingWorld::Current();
    // After completion the record is withheld even if the world still holds one, so later callers
    // must expect null.
    if (building == nullptr || world == nullptr || isCompleted) {
        return nullptr;
    }
    return world->FindBuildingData(building->Key());
}

void BuildingConstructionController::Init() {
    if (buildingController.Get() == nullptr) {
        engine::Log::Error("construction site \"" + GetGameObject().Name() + "\": no building above it");
    }
    if (BuildingItemRequirementController* wanted = requirement.Get()) {
        // This call can already complete the site when everything was delivered earlier;
        // onInitEvent is then raised after onCompletedEvent.
        wanted->Init();
    } else {
        engine::Log::Error("construction site \"" + GetGameObject().Name() + "\": no item requirement");
    }
    onInitEvent.Invoke();
}

void BuildingConstructionController::UpdateReadyState() {
    const game::BuildingConstructionData* record = BuildingConstructionData();
    // A missing record counts as not ready, so both objects are hidden.
    const bool ready = record != nullptr && record->State == BuildingState::Ready;
    SetShown(canvas, ready);
    SetShown(stopPoint, ready);
}

void BuildingConstructionController::Completed() {
    if (isCompleted) {
        return;
    }
    // Set before the event, so a listener that calls Completed again returns at once, and one that
    // asks for the record gets null.
    isCompleted = true;
    onCompletedEvent.Invoke();
    SetShown(stopPoint, false);
    SetShown(canvas, false);
    SetShown(meshes, false);
    if (BuildingController* building = buildingController.Get()) {
        building->CompletedConstruction();
    }
    engine::Object::Destroy(GetGameObject(), DestroyDelaySeconds);
}

void BuildingConstructionController::SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* found = object.Get()) {
        found->SetActive(shown);
    }
}

} // namespace game
