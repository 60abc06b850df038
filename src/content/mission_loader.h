#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "content/design_data.h"
#include "game/missions/mission_list.h"

namespace content {

// The missions of the game, in play order, from the content folder's `missions.json`:
//
//   "Missions": [{ "Kind": one of the kinds below, required;
//                  "MissionDescription": text, required, how to reach the goal;
//                  "MissionIcon": a sprite's name, default "";
//                  "TargetCount": whole number above 0, default 1 (not for UnlockTilesMission, whose
//                                 count is the number of its tiles);
//                  "disableCompletedSound": true/false, default false;
//                  "beginMissionUnlockTiles", "endMissionUnlockTiles": [tile keys], default none;
//                  "beginMissionSetReadyBuildings", "beginMissionSetNotReadyBuildings",
//                  "endMissionSetReadyBuildings", "endMissionSetNotReadyBuildings": [building keys],
//                                 default none;
//                  "BeginCommands", "EndCommands": [{ "Kind": BuildingStopPointSetActive, required;
//                                                     "buildingKey": a building key, required;
//                                                     "value": true/false, default true }];
//                  and the kind's own fields, all required:
//                  BuildingMissionInfo          "BuildingKey": any building
//                  FactoryInItemMission         "BuildingKey": a factory
//                  FactoryOutItemMission        "BuildingKey": a factory
//                  SellItemMission              "BuildingKey": a market; "TakeItemType": the item it buys
//                  FragileObjectMission         "ItemType": an item; "MapObjectType": a map object type
//                                               whose harvest drops it
//                  GetOnTheBoatMission          "dockKey": a dock with a boat route
//                  UnlockTileMissionInfo        "tileKey": a tile that is not fixed
//                  UnlockTilesMission           "tiles": [tile keys that are not fixed], at least one
//                  UpgradeUpgrableValueMission  "UpgradeableValue": a value's name; "TownHallKey": a town
//                                               hall of an island whose upgrades window offers the value;
//                                               TargetCount at most the value's number of levels }]
//
// A tile key is the island's name, "/Tile " and the tile's place: "First Island/Tile -2,0". Building and
// dock keys are those of the island files; items, map object types and values are named as in their
// files. A missing file holds no missions.
//
// After reading, every mission is proved achievable in list order (see mission_check.h): what it needs
// is offered before it begins, and every item it needs has a source on its island.
struct MissionsLoadResult {
    game::MissionList Missions;
    // Every problem found, each naming the file, the entry and the field, e.g.
    // missions.json: mission #3: field "BuildingKey": no building with key "Mill"
    std::vector<std::string> Errors;

    // A broken mission refuses the whole list: then Missions is empty and Errors says why.
    [[nodiscard]] bool Succeeded() const { return Errors.empty(); }
};

// Reads folder/missions.json against the items, values and islands of design. Each error is also
// logged; reading goes on after an error so that one run reports all of them.
[[nodiscard]] MissionsLoadResult LoadMissions(const std::filesystem::path& folder, const DesignData& design);

} // namespace content
