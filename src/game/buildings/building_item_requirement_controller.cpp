/*
 * Answers the construction requirement's questions by asking three neighbours found once in Awake:
 * the cost comes from the building, the delivered items from the site's saved record, the progress
 * display from the parts. It keeps no amounts of its own. Each neighbour is held by a Ref that may
 * be empty, and a missing one gives an empty list, null or no action.
 */
#include "game/buildings/building_item_requirement_controller.h"

#include "engine/core/game_object.h"
#include "game/buildings/building_construction_controller.h"
#include "game/buildings/building_controller.h"
#include "game/tiles/part_controller.h"

namespace game {

void BuildingItemRequirementController::Awake() {
    engine::GameObject& object = GetGameObject();
    if (auto* found = object.GetComponent<BuildingConstructionController>()) {
        constructionController = found->SelfRef<BuildingConstructionController>();
    }
    if (auto* found = object.GetComponentInParent<BuildingController>(true)) {
        buildingController = found->SelfRef<BuildingController>();
    }
    if (auto* found = object.GetComponent<PartController>()) {
        partController = found->SelfRef<PartController>();
    }
}

const std::vector<ItemInfo>& BuildingItemRequirementController::RequiredItems() const {
    // A site without its building (a template fault, logged by the site) wants nothing.
    static const std::vector<ItemInfo> nothing;
    const BuildingController* building = buildingController.Get();
    return building != nullptr ? building->RequiredItems() : nothing;
}

std::vector<ItemData>* BuildingItemRequirementController::CollectedItems() {
    const BuildingConstructionController* site = constructionController.Get();
    // Looked up anew on each call, because a record's address is good only until the saved lists
    // change; a caller must not keep the returned pointer either.
    game::BuildingConstructionData* record = site != nullptr ? site->BuildingConstructionData() : nullptr;
    return record != nullptr ? &record->CollectedItems : nullptr;
}

PartController* BuildingItemRequirementController::ProgressParts() { return partController.Get(); }

void BuildingItemRequirementController::Completed() {
    if (BuildingConstructionController* site = constructionController.Get()) {
        site->Completed();
    }
}

} // namespace game
