#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/template.h"
#include "game/data/tile_construction_data.h"
#include "game/design/item_info.h"
#include "game/tiles/tile_mesh.h"
#include "game/world/i_world_tile.h"

namespace game {

class TileConstructionController;

// One tile of an island. A tile is hidden, then offered (a construction site stands on it), then
// finished; it never goes back. A fixed tile is there from the start and is never hidden.
class TileController : public engine::Behaviour, public IWorldTile {
public:
    // Set in the scene.
    bool isFixed = false;
    // The construction site is made under this object.
    engine::Ref<engine::GameObject> constructionBody;
    // The construction site: a TileConstructionController at its root.
    engine::Template constructionTemplate;
    // The visible pieces, in the order in which they grow.
    std::vector<engine::Ref<TileMesh>> tileMeshes;
    // What the tile costs.
    std::vector<ItemInfo> requiredItems;
    // Offered for construction when this tile is finished, in this order.
    std::vector<engine::Ref<TileController>> unlockTiles;
    // Made ready for construction when this tile is finished, in this order; each is a component that
    // is also an IUnlockableBuilding (others are skipped).
    std::vector<engine::Ref<engine::Component>> unlockBuildings;

    [[nodiscard]] const std::vector<ItemInfo>& RequiredItems() const { return requiredItems; }
    [[nodiscard]] const std::vector<engine::Ref<TileMesh>>& TileMeshes() const { return tileMeshes; }
    [[nodiscard]] bool IsCompleted() const { return isCompleted; }
    [[nodiscard]] bool IsConstructionState() const { return isConstructionState; }
    // The parent's name, "/", then the tile's own name; computed on each read. A tile without a parent
    // has "/" and its name.
    [[nodiscard]] std::string Key() const;
    [[nodiscard]] std::string TileKey() const override { return Key(); }
    // The site standing on the tile, or null.
    [[nodiscard]] TileConstructionController* Construction() const;

    // Start-up: hides every piece unless the tile is fixed.
    void InitDisabledState() override;
    // Start-up and offers: makes the construction site for the record, once, unless the tile is finished.
    void InitConstructionState(const TileConstructionData& data) override;
    // Start-up: shows the finished tile at once, with no events and no neighbours offered; a site
    // restored for it from a damaged record goes.
    void InitCompletedState() override;
    // Offers the tile for construction unless it is finished or offered already; the record comes from
    // the world (a saved one, or a new empty one).
    void SetConstructionState();

    // The two ends of the completion, called by the construction site. The first marks the tile
    // finished and raises the pieces' start events, once; the second opens the way onto it and offers
    // its neighbours and buildings.
    void BeginCompleted();
    void EndCompleted();
    // Offers the tiles and readies the buildings this tile opens, in list order; what is offered or
    // finished already stays as it is. A fixed tile, finished from the start, does it at start-up.
    void OfferNeighbours();

private:
    void SetPiecesActive(bool active);

    bool isCompleted = false;
    bool isConstructionState = false;
    engine::Ref<TileConstructionController> construction;
};

} // namespace game
