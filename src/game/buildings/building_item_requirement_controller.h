#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "game/requirements/construction_item_requirement_controller.h"

namespace game {

class BuildingConstructionController;
class BuildingController;

// The requirement of a building's construction site: the building's authored cost, booked into the
// building's saved record, with the site's parts showing the delivered share, and the site completed
// when everything has arrived.
class BuildingItemRequirementController : public ConstructionItemRequirementController {
protected:
    // The site and the parts on this object, the building on it or above it.
    void Awake() override;

    [[nodiscard]] const std::vector<ItemInfo>& RequiredItems() const override;
    [[nodiscard]] std::vector<ItemData>* CollectedItems() override;
    void Completed() override;
    [[nodiscard]] PartController* ProgressParts() override;

private:
    engine::Ref<BuildingConstructionController> constructionController;
    engine::Ref<BuildingController> buildingController;
    engine::Ref<PartController> partController;
};

} // namespace game
