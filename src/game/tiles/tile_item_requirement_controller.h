#pragma once

#include <vector>

#include "game/requirements/construction_item_requirement_controller.h"

namespace game {

class TileConstructionController;
class TileController;

// The requirement of a tile's construction site: the tile's cost, booked into the site's record, and
// the site told when everything has arrived. It lives on the site's root, under the tile.
class TileItemRequirementController : public ConstructionItemRequirementController {
protected:
    // The RequiredItems of the tile on this object or its nearest ancestor; nothing without one.
    [[nodiscard]] const std::vector<ItemInfo>& RequiredItems() const override;
    // The CollectedItems of the site's record, or null without a site or a record.
    [[nodiscard]] std::vector<ItemData>* CollectedItems() override;
    void Completed() override;

private:
    // Looked up on each use: the site is put under its tile only after its components are made.
    [[nodiscard]] TileController* Tile() const;
    [[nodiscard]] TileConstructionController* Construction() const;
};

} // namespace game
