/*
 * Connects the general item requirement to a tile site: the cost is read from the tile above,
 * deliveries go into the site's record, and completion is passed to the site.
 */
#include "game/tiles/tile_item_requirement_controller.h"

#include "game/tiles/tile_construction_controller.h"
#include "game/tiles/tile_controller.h"

namespace game {

const std::vector<ItemInfo>& TileItemRequirementController::RequiredItems() const {
    // Static, so the returned reference stays valid when there is no tile.
    static const std::vector<ItemInfo> nothing;
    const TileController* tile = Tile();
    return tile != nullptr ? tile->RequiredItems() : nothing;
}

std::vector<ItemData>* TileItemRequirementController::CollectedItems() {
    const TileConstructionController* construction = Construction();
    // Fetched on each call and not to be kept, as the record can move; null once the site is
    // completed.
    TileConstructionData* record = construction != nullptr ? construction->ConstructionData() : nullptr;
    return record != nullptr ? &record->CollectedItems : nullptr;
}

void TileItemRequirementController::Completed() {
    if (TileConstructionController* construction = Construction()) {
        construction->Completed();
    }
}

TileController* TileItemRequirementController::Tile() const {
    return GetGameObject().GetComponentInParent<TileController>();
}

TileConstructionController* TileItemRequirementController::Construction() const {
    return GetGameObject().GetComponent<TileConstructionController>();
}

} // namespace game
