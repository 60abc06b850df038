/*
 * Checks how the mission list is read from missions.json and refused when a mission is malformed
 * or cannot be achieved. The fixture builds a small design with two islands; a test writes a list
 * as JSON, loads it against that design and inspects either the typed missions or the error texts.
 * Checks go from single fields, through names that must exist in the design, to the order of play:
 * what is open, which items have a source and which island the player is on when a mission begins.
 * The last tests load the game's real content the way the game start does.
 */
#include "content/mission_loader.h"

#include <filesystem>
#include <set>
#include <string>
#include <typeinfo>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "content/design_data_loader.h"
#include "content/island_loader.h"
#include "game/missions/building_mission_info.h"
#include "game/missions/building_stop_point_command.h"
#include "game/missions/factory_in_item_mission.h"
#include "game/missions/factory_out_item_mission.h"
#include "game/missions/fragile_object_mission.h"
#include "game/missions/get_on_the_boat_mission.h"
#include "game/missions/sell_item_mission.h"
#include "game/missions/unlock_tile_mission_info.h"
#include "game/missions/unlock_tiles_mission.h"
#include "game/missions/upgrade_upgrable_value_mission.h"
#include "game/progression/bag_capacity.h"
#include "game/progression/building_upgradeable_value.h"
#include "game/tiles/tile_controller.h"
#include "game/weapons/fragile_object.h"
#include "support/test_support.h"

namespace {

using Json = nlohmann::json;
using testing::ElementsAre;
using testing::HasSubstr;

// Isle: a fixed tile offering a town hall, a press and tile 1,0 (with the mill), which offers 2,0 (the
// market, a rock and the dock). Tiles 4,0 and 5,0 offer each other and nothing reaches them; 4,0 offers
// the tower. The press wants berries, which nothing gives. Other, past the boat: a town hall, a market
// buying wood and a tree, no rock.
Json IsleFile() {
    // Missions name a tile by its island's name and its coordinates, so the tile with Q 1 and R 0
    // is "Isle/Tile 1,0" in the lists below. Renaming the island or moving a tile means changing
    // those keys and the expected error texts too.
    return Json::parse(R"({
      "Island": {"Name": "Isle", "Index": 0, "SpawnQ": 0, "SpawnR": 0},
      "Tiles": [
        {"Q": 0, "R": 0, "Fixed": true, "OffersTiles": [{"Q": 1, "R": 0}], "OffersBuildings": ["Hall", "Press"]},
        {"Q": 1, "R": 0, "RequiredItems": [{"Item": "Wood", "Count": 3}], "OffersTiles": [{"Q": 2, "R": 0}],
         "OffersBuildings": ["Mill"]},
        {"Q": 2, "R": 0, "RequiredItems": [{"Item": "Wood", "Count": 4}], "OffersBuildings": ["Shop"]},
        {"Q": 4, "R": 0, "RequiredItems": [{"Item": "Wood", "Count": 1}], "OffersTiles": [{"Q": 5, "R": 0}],
         "OffersBuildings": ["Tower"]},
        {"Q": 5, "R": 0, "RequiredItems": [{"Item": "Wood", "Count": 1}], "OffersTiles": [{"Q": 4, "R": 0}]}
      ],
      "Buildings": [
        {"Key": "Hall", "Kind": "TownHall", "TileQ": 0, "TileR": 0, "RequiredItems": [{"Item": "Wood", "Count": 2}]},
        {"Key": "Press", "Kind": "Factory", "TileQ": 0, "TileR": 0, "RequiredItems": [{"Item": "Wood", "Count": 2}],
         "InItem": "Berries", "InItemCount": 1, "OutItem": "Coin", "OutItemCount": 1, "ProductionTime": 3,
         "Capacity": "Mill Capacity"},
        {"Key": "Mill", "Kind": "Factory", "TileQ": 1, "TileR": 0, "RequiredItems": [{"Item": "Wood", "Count": 2}],
         "InItem": "Wood", "InItemCount": 2, "OutItem": "Planks", "OutItemCount": 1, "ProductionTime": 3,
         "Capacity": "Mill Capacity"},
        {"Key": "Shop", "Kind": "Market", "TileQ": 2, "TileR": 0, "RequiredItems": [{"Item": "Wood", "Count": 2}],
         "InItem": "Wood", "InItemCount": 2, "OutItem": "Coin"},
        {"Key": "Tower", "Kind": "Barrier", "TileQ": 4, "TileR": 0, "RequiredItems": [{"Item": "Stone", "Count": 2}]}
      ],
      "MapObjects": [{"Kind": "Tree", "TileQ": 0, "TileR": 0}, {"Kind": "Rock", "TileQ": 2, "TileR": 0}],
      "Docks": [{"Key": "D", "TileQ": 2, "TileR": 0}],
      "BoatRoutes": [{"Key": "Out", "FromDock": "D", "ToIsland": "Other", "ToDock": "E"}]
    })");
}

// The only sources here are the tree for wood and the stall, which turns wood into coins. Planks
// and stone are missing on purpose, as the source tests rely on it: a bag upgrade to level 2 can
// be paid here, one to level 3 cannot.
Json OtherFile() {
    return Json::parse(R"({
      "Island": {"Name": "Other", "Index": 1, "SpawnQ": 0, "SpawnR": 0},
      "Tiles": [{"Q": 0, "R": 0, "Fixed": true, "OffersBuildings": ["Stall", "Hall2"]}],
      "Buildings": [
        {"Key": "Stall", "Kind": "Market", "TileQ": 0, "TileR": 0, "RequiredItems": [{"Item": "Wood", "Count": 2}],
         "InItem": "Wood", "InItemCount": 2, "OutItem": "Coin"},
        {"Key": "Hall2", "Kind": "TownHall", "TileQ": 0, "TileR": 0, "RequiredItems": [{"Item": "Wood", "Count": 2}]}
      ],
      "MapObjects": [{"Kind": "Tree", "TileQ": 0, "TileR": 0}],
      "Docks": [{"Key": "E", "TileQ": 0, "TileR": 0}]
    })");
}

// One mission of each kind, achievable in this order.
Json EveryKind() {
    // The targets fit the fixture's design: Mill Capacity has two levels, so a TargetCount of 2 is
    // the highest allowed, and its price in planks comes from the Mill. The boat comes last
    // because missions after it are judged by the sources of the other island. Fields left out,
    // such as the second mission's TargetCount and the second command's value, are there to show
    // the defaults.
    return Json::parse(R"([
      {"Kind": "FragileObjectMission", "MissionDescription": "Cut", "MissionIcon": "wood", "TargetCount": 3,
       "ItemType": "Wood", "MapObjectType": "Tree"},
      {"Kind": "UnlockTileMissionInfo", "MissionDescription": "Tile", "tileKey": "Isle/Tile 1,0",
       "endMissionUnlockTiles": ["Isle/Tile 4,0"]},
      {"Kind": "BuildingMissionInfo", "MissionDescription": "Hall", "BuildingKey": "Hall",
       "BeginCommands": [{"Kind": "BuildingStopPointSetActive", "buildingKey": "Hall", "value": false}],
       "EndCommands": [{"Kind": "BuildingStopPointSetActive", "buildingKey": "Hall"}]},
      {"Kind": "FactoryInItemMission", "MissionDescription": "Feed", "BuildingKey": "Mill", "TargetCount": 4},
      {"Kind": "FactoryOutItemMission", "MissionDescription": "Take", "BuildingKey": "Mill", "TargetCount": 2},
      {"Kind": "UpgradeUpgrableValueMission", "MissionDescription": "Up", "UpgradeableValue": "Mill Capacity",
       "TownHallKey": "Hall", "TargetCount": 2},
      {"Kind": "UnlockTilesMission", "MissionDescription": "Tiles", "tiles": ["Isle/Tile 2,0", "Isle/Tile 5,0"],
       "beginMissionSetReadyBuildings": ["Tower"], "endMissionSetNotReadyBuildings": ["Press"]},
      {"Kind": "SellItemMission", "MissionDescription": "Sell", "BuildingKey": "Shop", "TakeItemType": "Wood",
       "TargetCount": 6, "disableCompletedSound": true},
      {"Kind": "GetOnTheBoatMission", "MissionDescription": "Boat", "dockKey": "D"}
    ])");
}

// A mission without faults that sets neither TargetCount nor MissionIcon, so both may be left out.
// It has to stay free of errors, because the field test puts it first and expects the first error
// to belong to mission 2.
Json Gather() {
    return Json::parse(R"({"Kind": "FragileObjectMission", "MissionDescription": "Cut", "ItemType": "Wood",
                           "MapObjectType": "Tree"})");
}

class MissionLoading : public testing::Test {
protected:
    // Builds the design in order of dependence: items first, then the kinds and price tables that
    // keep pointers to them, and the islands last, as their files name items and buildings'
    // capacities. The references taken here stay in use while further items are added, so the
    // design has to keep its items in place.
    MissionLoading() {
        const game::ItemType& wood = design.AddItemType({.ItemName = "Wood"});
        const game::ItemType& stone = design.AddItemType({.ItemName = "Stone"});
        const game::ItemType& planks = design.AddItemType({.ItemName = "Planks"});
        const game::ItemType& coin = design.AddItemType({.ItemName = "Coin"});
        // Berries exist as an item, so the Press loads without errors, but no object, factory or
        // market yields them. That gap is what the source test for the Press needs.
        design.AddItemType({.ItemName = "Berries"});
        // A harvestable kind ties a map object to the item it drops: Tree to wood, Rock to stone.
        // Bush is added below as a map object without such a tie, which makes it the example of
        // one that cannot be harvested.
        design.AddHarvestableKind({&design.AddMapObjectType({"Tree"}), &wood});
        design.AddHarvestableKind({&design.AddMapObjectType({"Rock"}), &stone});
        design.AddMapObjectType({"Bush"});
        // Each row holds a level's value and the price of the step to the next one: two coins lead
        // from level 1 to 2, two planks from 2 to 3, and the last row has no price because nothing
        // follows it. Three rows therefore allow a TargetCount of up to 3.
        design.AddUpgradeableValue<game::BagCapacity>(
            "Bag", "",
            &design.AddLevelTable({"Bag Levels", {{10.0f, &coin, 2}, {15.0f, &planks, 2}, {20.0f, nullptr, 0}}}));
        // This value belongs to Isle and to the Mill. A mission that sends the player to Hall2 on
        // Other for it is refused, and so is one that comes while the Mill is closed. The bag, in
        // contrast, can be upgraded at either town hall.
        design.AddUpgradeableValue<game::BuildingUpgradeableValue>(
            "Mill Capacity", "Isle", &design.AddLevelTable({"Mill Levels", {{10.0f, &planks, 2}, {20.0f, nullptr, 0}}}),
            "Mill");
        std::filesystem::create_directories(folder / "islands");
        // The islands go through real files and the real island loader, so missions are checked
        // against the same structures the game builds. No missions.json is written here; the test
        // for a missing file depends on that.
        test_support::WriteFile(folder / "islands/a.json", IsleFile().dump());
        test_support::WriteFile(folder / "islands/b.json", OtherFile().dump());
        content::IslandsLoadResult islands = content::LoadIslands(folder.Path(), design);
        // An EXPECT, since the fatal ASSERT macros return from the function and cannot be used in
        // a constructor. If the islands fail to load, the test body still runs and its own
        // failures follow from this one.
        EXPECT_TRUE(islands.Succeeded()) << testing::PrintToString(islands.Errors);
        design.SetIslands(std::move(islands.Islands));
    }

    content::MissionsLoadResult Load(const Json& missions) {
        // The double braces make a JSON object with the one key "Missions". The file is
        // overwritten on every call, so a test can load many lists in a loop without one case
        // leaking into the next.
        test_support::WriteFile(folder / "missions.json", Json{{"Missions", missions}}.dump());
        return content::LoadMissions(folder.Path(), design);
    }

    // The errors of loading the list, expected to fail.
    std::vector<std::string> Errors(const Json& missions) {
        // Uses EXPECT because a function that returns a value cannot hold a fatal ASSERT. The
        // returned list can therefore be empty when loading wrongly succeeds, and callers check
        // that before they read the first error.
        content::MissionsLoadResult result = Load(missions);
        EXPECT_FALSE(result.Succeeded());
        EXPECT_TRUE(result.Missions.Missions.empty()) << "a broken list keeps no mission";
        return result.Errors;
    }

    test_support::TempFolder folder;
    // Members are created before the constructor's body runs, so the capture is already in place
    // while the islands load, not just during the missions.
    test_support::LogCapture log;
    content::DesignData design;
};

// Gives null when the mission at that index is of another kind, and throws std::out_of_range when
// there is no such index. The pointer is borrowed from the list and is valid only as long as the
// list lives.
template <typename Kind>
const Kind* As(const game::MissionList& list, std::size_t index) {
    return dynamic_cast<const Kind*>(list.Missions.at(index).get());
}

TEST_F(MissionLoading, EveryKindIsReadWithItsFieldsInListOrder) {
    const content::MissionsLoadResult result = Load(EveryKind());
    ASSERT_TRUE(result.Succeeded()) << testing::PrintToString(result.Errors);
    const game::MissionList& list = result.Missions;
    // Checked before the casts below, so that a short list fails here with its size and not with
    // an exception from the index lookup.
    ASSERT_EQ(list.Missions.size(), 9u);

    const auto* gather = As<game::FragileObjectMission>(list, 0);
    const auto* tile = As<game::UnlockTileMissionInfo>(list, 1);
    const auto* hall = As<game::BuildingMissionInfo>(list, 2);
    const auto* feed = As<game::FactoryInItemMission>(list, 3);
    const auto* take = As<game::FactoryOutItemMission>(list, 4);
    const auto* upgrade = As<game::UpgradeUpgrableValueMission>(list, 5);
    const auto* tiles = As<game::UnlockTilesMission>(list, 6);
    const auto* sell = As<game::SellItemMission>(list, 7);
    const auto* boat = As<game::GetOnTheBoatMission>(list, 8);
    // Stops the test when a cast gave null, since the pointers are dereferenced from here on.
    ASSERT_TRUE(gather && tile && hall && feed && take && upgrade && tiles && sell && boat) << "kinds in list order";

    EXPECT_EQ(gather->ItemType, design.GetItemList().GetItem("Wood"));
    EXPECT_EQ(gather->MapObjectType, design.FindMapObjectType("Tree"));
    EXPECT_EQ(gather->TargetCount, 3);
    EXPECT_EQ(gather->MissionIcon, "wood");
    EXPECT_EQ(gather->MissionDescription, "Cut");
    EXPECT_FALSE(gather->disableCompletedSound);

    EXPECT_EQ(tile->tileKey, "Isle/Tile 1,0");
    EXPECT_THAT(tile->endMissionUnlockTiles, ElementsAre("Isle/Tile 4,0"));
    EXPECT_EQ(tile->TargetCount, 1) << "the default";

    EXPECT_EQ(hall->BuildingKey, "Hall");
    ASSERT_EQ(hall->BeginCommands.size(), 1u);
    ASSERT_EQ(hall->EndCommands.size(), 1u);
    const auto* hide = dynamic_cast<const game::BuildingStopPointCommand*>(hall->BeginCommands[0].get());
    const auto* show = dynamic_cast<const game::BuildingStopPointCommand*>(hall->EndCommands[0].get());
    // The commands are held by their base type, so a wrong command type shows up as null and has
    // to stop the test before its action is read.
    ASSERT_TRUE(hide != nullptr && show != nullptr);
    EXPECT_EQ(hide->action.buildingKey, "Hall");
    EXPECT_FALSE(hide->action.value);
    EXPECT_TRUE(show->action.value) << "shown by default";

    EXPECT_EQ(feed->BuildingKey, "Mill");
    EXPECT_EQ(feed->TargetCount, 4);
    EXPECT_EQ(take->BuildingKey, "Mill");

    EXPECT_EQ(upgrade->UpgradeableValue, design.FindUpgradeableValue("Mill Capacity"));
    EXPECT_EQ(upgrade->TownHallKey, "Hall");

    EXPECT_THAT(tiles->tiles, ElementsAre("Isle/Tile 2,0", "Isle/Tile 5,0"));
    // This goal is counted from the tiles listed, two here. A list that sets TargetCount for this
    // kind itself is refused, as one of the faulty cases below shows.
    EXPECT_EQ(tiles->GetTargetCount(), 2);
    EXPECT_THAT(tiles->beginMissionSetReadyBuildings, ElementsAre("Tower"));
    EXPECT_THAT(tiles->endMissionSetNotReadyBuildings, ElementsAre("Press"));

    EXPECT_EQ(sell->BuildingKey, "Shop");
    EXPECT_EQ(sell->TakeItemType, design.GetItemList().GetItem("Wood"));
    EXPECT_TRUE(sell->disableCompletedSound);

    EXPECT_EQ(boat->dockKey, "D");
}

TEST_F(MissionLoading, AMissingFileHoldsNoMissions) {
    // Calls the loader directly, because the Load helper would write the file first. A file that
    // is not there counts as a game without missions, not as a failure.
    const content::MissionsLoadResult result = content::LoadMissions(folder.Path(), design);
    EXPECT_TRUE(result.Succeeded());
    EXPECT_TRUE(result.Missions.Missions.empty());
}

// Each case is one broken mission after a good one, so its label is "mission #2".
TEST_F(MissionLoading, AFaultyFieldIsReportedWithTheFileTheEntryAndTheField) {
    struct Case {
        // A single mission as JSON text. It must be valid JSON even where the mission is wrong,
        // since the test parses it before writing the file; the last case is therefore the bare
        // number 7.
        const char* mission;
        const char* error;
    };
    // The cases run from an unknown or missing kind over wrong types and ranges to names checked
    // against the design. Several use a name that exists but does not fit: Rock drops stone and
    // not wood, Shop is a market and not a factory, and dock E is on Other but no route leaves
    // from it. The first expected text is only the beginning of the list of kinds, so a new kind
    // listed before or between those two would break the match.
    const std::vector<Case> cases{
        {R"({"Kind": "FlyMission", "MissionDescription": "x"})",
         R"(field "Kind": expected one of BuildingMissionInfo, FactoryInItemMission)"},
        {R"({"MissionDescription": "x"})", R"(field "Kind": missing)"},
        {R"({"Kind": "BuildingMissionInfo", "BuildingKey": "Hall"})", R"(field "MissionDescription": missing)"},
        {R"({"Kind": "UnlockTileMissionInfo", "MissionDescription": "x", "tileKey": "Isle/Tile 9,9"})",
         R"(field "tileKey": no tile with key "Isle/Tile 9,9")"},
        {R"({"Kind": "UnlockTileMissionInfo", "MissionDescription": "x", "tileKey": "Isle/Tile 0,0"})",
         R"(field "tileKey": the tile "Isle/Tile 0,0" is fixed)"},
        {R"({"Kind": "UnlockTilesMission", "MissionDescription": "x", "tiles": ["Isle/Tile 1,0", "Nowhere/Tile 0,0"]})",
         R"(field "tiles": no tile with key "Nowhere/Tile 0,0")"},
        {R"({"Kind": "UnlockTilesMission", "MissionDescription": "x", "tiles": []})",
         R"(field "tiles": needs at least one tile)"},
        {R"({"Kind": "UnlockTilesMission", "MissionDescription": "x", "tiles": ["Isle/Tile 1,0"], "TargetCount": 2})",
         R"(field "TargetCount": not allowed)"},
        {R"({"Kind": "FragileObjectMission", "MissionDescription": "x", "ItemType": "Gold", "MapObjectType": "Tree"})",
         R"(field "ItemType": no item named "Gold")"},
        {R"({"Kind": "FragileObjectMission", "MissionDescription": "x", "ItemType": "Wood", "MapObjectType": "Rock"})",
         R"(field "MapObjectType": "Rock" drops "Stone", not "Wood")"},
        {R"({"Kind": "FragileObjectMission", "MissionDescription": "x", "ItemType": "Wood", "MapObjectType": "Bush"})",
         R"(field "MapObjectType": "Bush" cannot be harvested)"},
        {R"({"Kind": "BuildingMissionInfo", "MissionDescription": "x", "BuildingKey": "Hall", "TargetCount": "five"})",
         R"(field "TargetCount": expected a whole number)"},
        {R"({"Kind": "BuildingMissionInfo", "MissionDescription": "x", "BuildingKey": "Hall", "TargetCount": 0})",
         R"(field "TargetCount": must be above 0)"},
        {R"({"Kind": "BuildingMissionInfo", "MissionDescription": "x", "BuildingKey": "Nowhere"})",
         R"(field "BuildingKey": no building with key "Nowhere")"},
        {R"({"Kind": "FactoryInItemMission", "MissionDescription": "x", "BuildingKey": "Shop"})",
         R"(field "BuildingKey": the building "Shop" is not a factory)"},
        {R"({"Kind": "SellItemMission", "MissionDescription": "x", "BuildingKey": "Mill", "TakeItemType": "Wood"})",
         R"(field "BuildingKey": the building "Mill" is not a market)"},
        {R"({"Kind": "SellItemMission", "MissionDescription": "x", "BuildingKey": "Shop", "TakeItemType": "Stone"})",
         R"(field "TakeItemType": the market "Shop" buys "Wood")"},
        {R"({"Kind": "UpgradeUpgrableValueMission", "MissionDescription": "x", "UpgradeableValue": "Speed", "TownHallKey": "Hall"})",
         R"(field "UpgradeableValue": no upgradeable value named "Speed")"},
        {R"({"Kind": "UpgradeUpgrableValueMission", "MissionDescription": "x", "UpgradeableValue": "Bag", "TownHallKey": "Mill"})",
         R"(field "TownHallKey": the building "Mill" is not a town hall)"},
        {R"({"Kind": "UpgradeUpgrableValueMission", "MissionDescription": "x", "UpgradeableValue": "Mill Capacity", "TownHallKey": "Hall2"})",
         R"(field "TownHallKey": the upgrades window there, on "Other", does not offer "Mill Capacity")"},
        {R"({"Kind": "UpgradeUpgrableValueMission", "MissionDescription": "x", "UpgradeableValue": "Mill Capacity", "TownHallKey": "Hall", "TargetCount": 3})",
         R"(field "TargetCount": "Mill Capacity" has only 2 levels)"},
        {R"({"Kind": "GetOnTheBoatMission", "MissionDescription": "x", "dockKey": "Q"})",
         R"(field "dockKey": no dock with key "Q")"},
        {R"({"Kind": "GetOnTheBoatMission", "MissionDescription": "x", "dockKey": "E"})",
         R"(field "dockKey": no boat route sails from the dock "E")"},
        {R"({"Kind": "BuildingMissionInfo", "MissionDescription": "x", "BuildingKey": "Hall", "endMissionSetReadyBuildings": ["Nope"]})",
         R"(field "endMissionSetReadyBuildings": no building with key "Nope")"},
        {R"({"Kind": "BuildingMissionInfo", "MissionDescription": "x", "BuildingKey": "Hall", "beginMissionUnlockTiles": "Isle/Tile 1,0"})",
         R"(field "beginMissionUnlockTiles": expected a list of tile keys)"},
        {R"({"Kind": "BuildingMissionInfo", "MissionDescription": "x", "BuildingKey": "Hall", "BeginCommands": [{"Kind": "Wave", "buildingKey": "Hall"}]})",
         R"(field "BeginCommands": command 1: field "Kind": expected BuildingStopPointSetActive)"},
        {R"({"Kind": "BuildingMissionInfo", "MissionDescription": "x", "BuildingKey": "Hall", "EndCommands": [{"Kind": "BuildingStopPointSetActive", "buildingKey": "Gone"}]})",
         R"(field "EndCommands": command 1: field "buildingKey": no building with key "Gone")"},
        {R"(7)", R"(mission #2: expected an object)"},
    };
    for (const Case& fault : cases) {
        const std::vector<std::string> errors = Errors(Json::array({Gather(), Json::parse(fault.mission)}));
        // An empty list has no first element, so the case has to stop the test here before front()
        // is called.
        ASSERT_FALSE(errors.empty()) << fault.mission;
        EXPECT_THAT(errors.front(), HasSubstr("missions.json: mission #2")) << fault.mission;
        EXPECT_THAT(errors.front(), HasSubstr(fault.error)) << fault.mission;
    }
}

TEST_F(MissionLoading, EveryBrokenMissionIsReportedInOneRun) {
    const std::vector<std::string> errors = Errors(Json::parse(R"([
      {"Kind": "BuildingMissionInfo", "MissionDescription": "x", "BuildingKey": "Nowhere"},
      {"Kind": "Nope", "MissionDescription": "x"}
    ])"));
    // Exactly one error for each mission, in list order: the loader goes on after the first fault,
    // and neither fault sets off a second message about the same mission.
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_THAT(errors[0], HasSubstr("mission #1"));
    EXPECT_THAT(errors[1], HasSubstr("mission #2"));
    // The refusal also reaches the log as an error that names the file and says that nothing was
    // loaded, so it can be noticed without looking at the result.
    EXPECT_TRUE(log.Has(engine::LogLevel::Error, {"missions.json", "no mission loaded"}));
}

// What opens a building or tile for a mission: the islands' offers, earlier missions, the mission's
// own begin; not its own end, and not a building closed on the way.
TEST_F(MissionLoading, AMissionNeedingWhatNothingBeforeItOpensIsAContentError) {
    struct Case {
        const char* what;
        const char* missions;
        const char* error; // empty: the list is achievable
    };
    // Only 5,0 offers the Tower's tile 4,0 and only 4,0 offers 5,0, so the chain from 0,0 over 1,0
    // to 2,0 never gets there. Once a mission's end unlocks 5,0, its offer opens 4,0, whose offer
    // opens the Tower for the next mission. The Mill shows the reverse: closed by mission 1, it
    // stays shut for mission 2 although tile 1,0 offers it, unless that mission's begin readies
    // it. Tile 5,0 is refused as the goal of a single-tile mission but accepted in a tiles
    // mission.
    const std::vector<Case> cases{
        {"a building only an unreachable tile offers",
         R"([{"Kind": "BuildingMissionInfo", "MissionDescription": "x", "BuildingKey": "Tower"}])",
         R"(mission #1: field "BuildingKey": the building "Tower" is not offered before this mission)"},
        {"readied by the mission itself only at its end",
         R"([{"Kind": "BuildingMissionInfo", "MissionDescription": "x", "BuildingKey": "Tower",
              "endMissionSetReadyBuildings": ["Tower"]}])",
         R"(the building "Tower" is not offered before this mission)"},
        {"readied at the mission's begin",
         R"([{"Kind": "BuildingMissionInfo", "MissionDescription": "x", "BuildingKey": "Tower",
              "beginMissionSetReadyBuildings": ["Tower"]}])",
         ""},
        {"its tile opened by an earlier mission, whose offers follow",
         R"([{"Kind": "BuildingMissionInfo", "MissionDescription": "x", "BuildingKey": "Hall",
              "endMissionUnlockTiles": ["Isle/Tile 5,0"]},
             {"Kind": "BuildingMissionInfo", "MissionDescription": "x", "BuildingKey": "Tower"}])",
         ""},
        {"a tile nothing reaches",
         R"([{"Kind": "UnlockTileMissionInfo", "MissionDescription": "x", "tileKey": "Isle/Tile 5,0"}])",
         R"(field "tileKey": the tile "Isle/Tile 5,0" is not offered before this mission)"},
        {"a tile the islands' chain of offers reaches",
         R"([{"Kind": "UnlockTileMissionInfo", "MissionDescription": "x", "tileKey": "Isle/Tile 2,0"}])", ""},
        {"tiles a tiles mission offers by itself",
         R"([{"Kind": "UnlockTilesMission", "MissionDescription": "x", "tiles": ["Isle/Tile 5,0"]}])", ""},
        {"a factory closed by an earlier mission",
         R"([{"Kind": "BuildingMissionInfo", "MissionDescription": "x", "BuildingKey": "Hall",
              "endMissionSetNotReadyBuildings": ["Mill"]},
             {"Kind": "FactoryInItemMission", "MissionDescription": "x", "BuildingKey": "Mill"}])",
         R"(mission #2: field "BuildingKey": the building "Mill" is not offered before this mission)"},
        {"a factory closed and readied again",
         R"([{"Kind": "BuildingMissionInfo", "MissionDescription": "x", "BuildingKey": "Hall",
              "endMissionSetNotReadyBuildings": ["Mill"]},
             {"Kind": "FactoryInItemMission", "MissionDescription": "x", "BuildingKey": "Mill",
              "beginMissionSetReadyBuildings": ["Mill"]}])",
         ""},
        {"a locked value whose building nothing offers",
         R"([{"Kind": "BuildingMissionInfo", "MissionDescription": "x", "BuildingKey": "Hall",
              "endMissionSetNotReadyBuildings": ["Mill"]},
             {"Kind": "UpgradeUpgrableValueMission", "MissionDescription": "x", "UpgradeableValue": "Mill Capacity",
              "TownHallKey": "Hall", "TargetCount": 2}])",
         R"(mission #2: field "UpgradeableValue": the building "Mill" is not offered before this mission)"},
    };
    for (const Case& scenario : cases) {
        const content::MissionsLoadResult result = Load(Json::parse(scenario.missions));
        if (std::string(scenario.error).empty()) {
            EXPECT_TRUE(result.Succeeded()) << scenario.what << ": " << testing::PrintToString(result.Errors);
            // An achievable list leaves no errors to read, so the checks on the first error are
            // skipped.
            continue;
        }
        // Ends the test when a list that should be refused is accepted, as the lines below read
        // the first error.
        ASSERT_FALSE(result.Succeeded()) << scenario.what;
        EXPECT_THAT(result.Errors.front(), HasSubstr(scenario.error)) << scenario.what;
        EXPECT_THAT(result.Errors.front(), HasSubstr("missions.json: mission #")) << scenario.what;
    }
}

TEST_F(MissionLoading, AnItemWithNoSourceOnTheMissionsIslandIsAContentError) {
    struct Case {
        const char* what;
        const char* missions;
        const char* error;
    };
    // Sources are counted on the island where the player is at that point, and a boat mission
    // moves the player on. After sailing to Other, the rock on Isle no longer counts as a source
    // of stone. For the bag's level 3 the step to level 2 costs coins, which the Stall gives, so
    // the error names the planks of the second step. The last case aims at the Stall without any
    // boat mission before it.
    const std::vector<Case> cases{
        {"a factory's input nothing gives",
         R"([{"Kind": "FactoryInItemMission", "MissionDescription": "x", "BuildingKey": "Press"}])",
         R"(mission #1: field "BuildingKey": the item "Berries" has no source on "Isle")"},
        {"gathering where no such object stands, past the boat",
         R"([{"Kind": "GetOnTheBoatMission", "MissionDescription": "x", "dockKey": "D"},
             {"Kind": "FragileObjectMission", "MissionDescription": "x", "ItemType": "Stone", "MapObjectType": "Rock"}])",
         R"(mission #2: field "ItemType": the item "Stone" has no source on "Other")"},
        {"a price whose item the far island does not make",
         R"([{"Kind": "GetOnTheBoatMission", "MissionDescription": "x", "dockKey": "D"},
             {"Kind": "UpgradeUpgrableValueMission", "MissionDescription": "x", "UpgradeableValue": "Bag",
              "TownHallKey": "Hall2", "TargetCount": 3}])",
         R"(mission #2: field "UpgradeableValue": the item "Planks" (the price of level 3) has no source on "Other")"},
        {"a target on an island no boat has reached",
         R"([{"Kind": "SellItemMission", "MissionDescription": "x", "BuildingKey": "Stall", "TakeItemType": "Wood"}])",
         R"(mission #1: its target is on "Other", which no earlier boat mission reaches)"},
    };
    for (const Case& scenario : cases) {
        const std::vector<std::string> errors = Errors(Json::parse(scenario.missions));
        ASSERT_FALSE(errors.empty()) << scenario.what;
        EXPECT_THAT(errors.front(), HasSubstr(scenario.error)) << scenario.what;
    }
    // The same list as the second case above, which looked only at the first error, about the
    // item. The missing rock is reported as an error of its own, so the whole list is searched for
    // it.
    EXPECT_THAT(Errors(Json::parse(R"([{"Kind": "GetOnTheBoatMission", "MissionDescription": "x", "dockKey": "D"},
        {"Kind": "FragileObjectMission", "MissionDescription": "x", "ItemType": "Stone", "MapObjectType": "Rock"}])")),
                testing::Contains(HasSubstr(R"(field "MapObjectType": no "Rock" stands on an open tile of "Other")")));
}

TEST_F(MissionLoading, LevelsBoughtOnAnEarlierIslandNeedNoSourceOnTheNext) {
    // The first mission buys the bag up to level 3 on Isle, where the Shop gives coins and the
    // Mill planks. After the boat, the same goal of 3 has nothing left to buy, so it passes
    // although Other makes no planks; without the first mission it is refused, as the test before
    // this one shows. The last mission confirms that the Stall becomes a valid target once the
    // boat has sailed.
    const content::MissionsLoadResult result = Load(Json::parse(R"([
      {"Kind": "UpgradeUpgrableValueMission", "MissionDescription": "x", "UpgradeableValue": "Bag",
       "TownHallKey": "Hall", "TargetCount": 3},
      {"Kind": "GetOnTheBoatMission", "MissionDescription": "x", "dockKey": "D"},
      {"Kind": "UpgradeUpgrableValueMission", "MissionDescription": "x", "UpgradeableValue": "Bag",
       "TownHallKey": "Hall2", "TargetCount": 3},
      {"Kind": "SellItemMission", "MissionDescription": "x", "BuildingKey": "Stall", "TakeItemType": "Wood"}
    ])"));
    EXPECT_TRUE(result.Succeeded()) << testing::PrintToString(result.Errors);
}

// The default game's list, as the game start reads it.
TEST(DefaultMissions, TheGameContentHoldsAnAchievableListOfEveryKindWithDescriptions) {
    const content::DesignDataLoadResult loaded = content::LoadGameContent(ISLEWRIGHT_CONTENT_DIR);
    ASSERT_TRUE(loaded.Succeeded()) << testing::PrintToString(loaded.Errors);
    // The design, its missions and the references taken below belong to the load result, which has
    // to outlive them.
    content::DesignData& design = *loaded.Data;
    const game::MissionList& list = design.Missions();
    EXPECT_GE(list.Missions.size(), 20u);
    std::set<std::string> kinds;
    for (const auto& mission : list.Missions) {
        const game::MissionInfo& info = *mission;
        // Applied to a reference to a polymorphic type, typeid gives the type of the actual
        // object, so the set gathers one name per kind however often that kind appears in the
        // list.
        kinds.insert(typeid(info).name());
        EXPECT_GT(mission->MissionDescription.size(), 20u) << "says how to reach the goal";
        EXPECT_FALSE(mission->MissionIcon.empty());
    }
    // Nine matches the number of kinds in EveryKind above; a new mission kind needs a place in the
    // default list and a higher number here.
    EXPECT_EQ(kinds.size(), 9u) << "every kind is taught";
    EXPECT_NE(dynamic_cast<const game::FragileObjectMission*>(list.Missions.front().get()), nullptr)
        << "the first lesson is gathering";
    // The list is handed out for change and keeps its missions where they are.
    const game::MissionInfo* first = list.Missions.front().get();
    EXPECT_EQ(design.Missions().Missions.front().get(), first);
}

TEST(DefaultMissions, ABrokenMissionFileRefusesTheGameStart) {
    const test_support::TempFolder folder;
    // The whole content is copied, subfolders included, and then only the mission file is
    // replaced, so nothing but that file can be the reason for the refusal.
    std::filesystem::copy(ISLEWRIGHT_CONTENT_DIR, folder.Path(), std::filesystem::copy_options::recursive);
    test_support::WriteFile(
        folder / "missions.json",
        R"({"Missions": [{"Kind": "BuildingMissionInfo", "MissionDescription": "x", "BuildingKey": "Moon"}]})");
    const test_support::LogCapture log;
    const content::DesignDataLoadResult loaded = content::LoadGameContent(folder.Path());
    EXPECT_FALSE(loaded.Succeeded());
    // ElementsAre with a single matcher demands exactly one error. The unknown building is
    // reported once, and the rest of the copied content adds nothing to it.
    EXPECT_THAT(loaded.Errors, ElementsAre(HasSubstr(
                                   R"(missions.json: mission #1: field "BuildingKey": no building with key "Moon")")));
}

} // namespace
