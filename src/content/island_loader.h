#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "content/design_data.h"
#include "content/island_design.h"

namespace content {

// The islands of the game, one file per island in the content folder's `islands/`, read in file
// name order and kept in the order of their Index:
//
//   "Island": { "Name": text, required, unique among the islands;
//               "Index": whole number, required; the islands' indices run 0, 1, 2 ... without gaps;
//               "SpawnQ", "SpawnR": the tile the player starts on, required; "SpawnYaw": number, default 0;
//               "PositionX", "PositionZ": where the island's tile 0,0 lies in the world, default 0 }
//   "Tiles": [{ "Q", "R": whole numbers, required, one tile per place;
//               "Side": Sandy or Rocky, default Sandy; "Fixed": true/false, default false;
//               "RequiredItems": the cost, required unless fixed, not allowed when fixed
//                                ([{ "Item": an item's name, each item once; "Count": above 0 }]);
//               "OffersTiles": [{ "Q", "R" }], tiles of this island that are not fixed;
//               "OffersBuildings": [building keys of this island] }]
//     Every tile that is not fixed and every building must be offered by some tile.
//   A place on a tile, in every entry below: "TileQ", "TileR": a tile of this island, required;
//     "OffsetX", "OffsetZ": from the tile's centre, within the tile, default 0; "Yaw": degrees,
//     default 0; "Scale": above 0, default 1.
//   "Buildings": [{ "Key": text, required, unique among all islands; "Kind": TownHall, WorkerHut,
//                   Storage, Factory, Generator, Market or Barrier, required; a place;
//                   "RequiredItems": the cost, required; "GuidancePoints": [{ "X", "Z" }], default none;
//                   WorkerHut: "WorkerItem", an item's name, required;
//                   Factory: "InItem", "OutItem": item names, "InItemCount", "OutItemCount": above 0,
//                            "ProductionTime": whole seconds above 0, "Capacity": an upgradeable
//                            value's name, all required;
//                   Generator: "OutItem", "ProductionTime", "Capacity", required;
//                   Storage: "InItem" (what it holds), "Capacity", required;
//                   Market: "InItem" (what it buys), "InItemCount" (units per payment, above 0),
//                           "OutItem" (the payment), required }]
//   "MapObjects": [{ "Kind": a map object type's name, required; a place }]
//   "LyingItems": [{ "Item": an item's name, required; a place }]
//   "ItemSpawners": [{ "Item": an item's name, required; a place; "Interval": seconds above 0,
//                      required; "Capacity": whole number above 0, required }]
//   "Docks": [{ "Key": text, required, unique on the island; a place }]
//   "BoatRoutes": [{ "Key": text, required, unique among all islands; "FromDock": a dock of this
//                    island; "ToIsland": another island's name; "ToDock": a dock of that island }]
struct IslandsLoadResult {
    std::vector<IslandDesign> Islands;
    // Every problem found, each naming the file, the entry and the field, e.g.
    // islands/first_island.json: tile "First Island/Tile 3,-2": field "OffersTiles": no tile at 4,-2
    std::vector<std::string> Errors;

    // A broken island refuses the whole world: then Islands is empty and Errors says why.
    [[nodiscard]] bool Succeeded() const { return Errors.empty(); }
};

// Reads every island file of folder/islands. Items and map object kinds are looked up in design.
// Each error is also logged; reading goes on after an error so that one run reports all of them.
[[nodiscard]] IslandsLoadResult LoadIslands(const std::filesystem::path& folder, const DesignData& design);

} // namespace content
