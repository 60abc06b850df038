#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "content/hex_grid.h"
#include "content/standing_placement.h"
#include "engine/math/vector.h"
#include "game/design/item_info.h"
#include "game/design/item_type.h"
#include "game/design/map_object_type.h"
#include "game/progression/upgradeable_value.h"

namespace content {

// One tile of an island as its designer wrote it. A fixed tile is there from the start and costs
// nothing; any other tile is offered by a finished neighbour and costs `RequiredItems`.
struct TileDesign {
    // Made from the place ("First Island/Tile 3,-2"), so a tile moved in the file is a new tile.
    std::string Key;
    HexCoord Place;
    TileSide Side = TileSide::Sandy;
    bool Fixed = false;
    std::vector<game::ItemInfo> RequiredItems;
    // What finishing this tile makes ready: tiles by place, buildings by key.
    std::vector<HexCoord> OffersTiles;
    std::vector<std::string> OffersBuildings;
};

// What a building becomes when finished; a barrier is removed by paying for it.
enum class BuildingKind { TownHall, WorkerHut, Storage, Factory, Generator, Market, Barrier };

struct BuildingDesign {
    std::string Key;
    BuildingKind Kind = BuildingKind::TownHall;
    StandingPlacement Placement;
    std::vector<game::ItemInfo> RequiredItems;
    // Offsets from the building's own place in X and Z; the first is where guidance arrows point.
    std::vector<engine::Vector2> GuidancePoints;
    // Worker huts: what the hut's worker harvests.
    const game::ItemType* WorkerItem = nullptr;
    // Factories take InItemCount of InItem for OutItemCount of OutItem every ProductionTime seconds;
    // generators make one OutItem from nothing every ProductionTime seconds; markets pay one OutItem
    // for every InItemCount of InItem; storages hold InItem.
    const game::ItemType* InItem = nullptr;
    std::int32_t InItemCount = 0;
    const game::ItemType* OutItem = nullptr;
    std::int32_t OutItemCount = 0;
    std::int32_t ProductionTime = 0;
    // Factories, generators and storages: the upgradeable value their capacity follows. Design data
    // that outlives the island.
    game::UpgradeableValue* Capacity = nullptr;
};

// A tree, a rock or another harvestable standing on a tile.
struct MapObjectDesign {
    const game::MapObjectType* Kind = nullptr;
    StandingPlacement Placement;
};

// Items lying on the ground for good, for the look of a place (the logs beside the storage).
struct LyingItemDesign {
    const game::ItemType* Item = nullptr;
    StandingPlacement Placement;
};

// A spot that puts out Item for ever, one every Interval seconds, up to Capacity lying at once.
struct SpawnerDesign {
    const game::ItemType* Item = nullptr;
    StandingPlacement Placement;
    float Interval = 0.0f;
    std::int32_t Capacity = 0;
};

struct DockDesign {
    std::string Key;
    StandingPlacement Placement;
};

// A boat that sails from a dock of this island to a dock of another one.
struct BoatRouteDesign {
    std::string Key;
    std::string FromDock;
    std::string ToIsland;
    std::string ToDock;
};

struct IslandDesign {
    std::string Name;
    // The island's place in the world's list, which the saved current island index counts in.
    std::int32_t Index = 0;
    StandingPlacement Spawn;
    // Where the island's tile 0,0 lies in the world, in X and Z: islands lie apart on one sea.
    engine::Vector2 Position{0.0f};
    std::vector<TileDesign> Tiles;
    std::vector<BuildingDesign> Buildings;
    std::vector<MapObjectDesign> MapObjects;
    std::vector<LyingItemDesign> LyingItems;
    std::vector<SpawnerDesign> Spawners;
    std::vector<DockDesign> Docks;
    std::vector<BoatRouteDesign> BoatRoutes;

    [[nodiscard]] const TileDesign* FindTile(const HexCoord& place) const;
    [[nodiscard]] const BuildingDesign* FindBuilding(std::string_view key) const;
    [[nodiscard]] const DockDesign* FindDock(std::string_view key) const;
};

// The key a tile at `place` of `island` is saved under.
[[nodiscard]] std::string TileKey(std::string_view island, const HexCoord& place);

} // namespace content
