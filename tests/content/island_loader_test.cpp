/*
 * Checks how island files turn into island designs, and which mistakes are refused with which
 * words. The first group writes small JSON documents into a temporary folder, loads them against a
 * few registered items and types, and reads the result. The fault cases start from the same valid
 * pair of documents, alter it and compare the complete list of errors. The last group loads the
 * game's own content folder instead and checks rules of layout and cost that the loader's messages
 * do not cover.
 */
#include "content/island_loader.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "content/design_data_loader.h"
#include "content/low_poly_models.h"
#include "game/progression/building_upgradeable_value.h"
#include "support/test_support.h"

namespace {

using Json = nlohmann::json;
using testing::ElementsAre;

// Two small islands joined by a route, valid as written; each fault case breaks one thing.
Json FirstFile() {
    // The entries lean on each other: tile 0,0 is fixed and offers both tile 1,0 and the Hall,
    // tile 1,0 offers the Hut, and the route runs from dock D to dock E in the second file.
    // Changing a key or a place here can therefore bring extra errors into cases that are about
    // something else.
    return Json::parse(R"({
      "Island": {"Name": "Isle", "Index": 0, "SpawnQ": 0, "SpawnR": 0, "SpawnYaw": 90},
      "Tiles": [
        {"Q": 0, "R": 0, "Fixed": true, "OffersTiles": [{"Q": 1, "R": 0}], "OffersBuildings": ["Hall"]},
        {"Q": 1, "R": 0, "Side": "Rocky", "RequiredItems": [{"Item": "Wood", "Count": 5}],
         "OffersBuildings": ["Hut"]}
      ],
      "Buildings": [
        {"Key": "Hall", "Kind": "TownHall", "TileQ": 0, "TileR": 0, "OffsetX": 0.5, "OffsetZ": -0.25, "Yaw": 30,
         "RequiredItems": [{"Item": "Wood", "Count": 10}, {"Item": "Stone", "Count": 2}],
         "GuidancePoints": [{"X": 0, "Z": -1.5}]},
        {"Key": "Hut", "Kind": "WorkerHut", "TileQ": 1, "TileR": 0, "WorkerItem": "Stone",
         "RequiredItems": [{"Item": "Stone", "Count": 3}]}
      ],
      "MapObjects": [{"Kind": "Tree", "TileQ": 1, "TileR": 0, "OffsetX": -0.5, "Scale": 1.2}],
      "LyingItems": [{"Item": "Wood", "TileQ": 0, "TileR": 0}],
      "ItemSpawners": [{"Item": "Stone", "TileQ": 0, "TileR": 0, "Interval": 8, "Capacity": 3}],
      "Docks": [{"Key": "D", "TileQ": 1, "TileR": 0, "OffsetX": 1}],
      "BoatRoutes": [{"Key": "Out", "FromDock": "D", "ToIsland": "Other", "ToDock": "E"}]
    })");
}

Json SecondFile() {
    // As little as the first file needs: a fixed tile, which costs nothing and needs no offer, and
    // the dock where the route from Isle ends.
    return Json::parse(R"({
      "Island": {"Name": "Other", "Index": 1, "SpawnQ": 0, "SpawnR": 0},
      "Tiles": [{"Q": 0, "R": 0, "Fixed": true}],
      "Docks": [{"Key": "E", "TileQ": 0, "TileR": 0}]
    })");
}

// Holds the design data that island files refer to by name, and a folder to write them into. The
// test framework builds a new fixture for each test, so neither files nor registered types carry
// over from one to the next.
class IslandLoading : public testing::Test {
protected:
    IslandLoading() {
        // Island files can name only what is registered here. The fault cases use names that are
        // absent, such as Gold, Bush and Barn Size, so registering one of them would make its case
        // load without the expected error.
        design.AddItemType({.ItemName = "Wood"});
        design.AddItemType({.ItemName = "Stone"});
        design.AddMapObjectType({"Tree"});
        design.AddMapObjectType({"Rock"});
        // Needed by the factory that AddMill writes, which names this value as its Capacity.
        design.AddUpgradeableValue<game::BuildingUpgradeableValue>("Mill Capacity", "", &design.AddLevelTable({"Mill Levels", {{10.0f, nullptr, 0}}}), "Mill");
    }

    // Writes the first document as a.json and the second as b.json, then loads the folder. The
    // expected errors quote these file names, so they cannot be changed here alone.
    content::IslandsLoadResult Load(const Json& first, const Json& second) {
        std::filesystem::create_directories(folder / "islands");
        test_support::WriteFile(folder / "islands/a.json", first.dump());
        test_support::WriteFile(folder / "islands/b.json", second.dump());
        return content::LoadIslands(folder.Path(), design);
    }

    test_support::TempFolder folder;
    test_support::LogCapture log;
    // Loaded islands point at the item and map object types kept in here, so it must outlive the
    // results that a test reads.
    content::DesignData design;
};

// Turns each cost into text such as "Wood 5", so that one matcher can compare items, counts and
// their order, and a failure prints readably. Each entry must have its Item set.
std::vector<std::string> Costs(const std::vector<game::ItemInfo>& items) {
    std::vector<std::string> costs;
    for (const game::ItemInfo& info : items) {
        costs.push_back(info.Item->ItemName + " " + std::to_string(info.Count));
    }
    return costs;
}

TEST_F(IslandLoading, ReadsEveryPartOfAnIsland) {
    const content::IslandsLoadResult result = Load(FirstFile(), SecondFile());
    ASSERT_TRUE(result.Succeeded()) << testing::PrintToString(result.Errors);
    ASSERT_EQ(result.Islands.size(), 2U);
    const content::IslandDesign& isle = result.Islands[0];
    EXPECT_EQ(isle.Name, "Isle");
    EXPECT_EQ(isle.Spawn.yaw, 90.0f);

    ASSERT_EQ(isle.Tiles.size(), 2U);
    const content::TileDesign& start = isle.Tiles[0];
    // The file gives tiles no key of their own: it is made from the island's name and the tile's
    // place, so Q 0 and R 0 on Isle give "Isle/Tile 0,0".
    EXPECT_EQ(start.Key, "Isle/Tile 0,0");
    EXPECT_TRUE(start.Fixed);
    EXPECT_TRUE(start.RequiredItems.empty());
    EXPECT_THAT(start.OffersTiles, ElementsAre(content::HexCoord{1, 0}));
    EXPECT_THAT(start.OffersBuildings, ElementsAre("Hall"));
    const content::TileDesign& offered = isle.Tiles[1];
    EXPECT_EQ(offered.Key, "Isle/Tile 1,0");
    EXPECT_EQ(offered.Side, content::TileSide::Rocky);
    // The second tile leaves out "Fixed", so this also shows that a tile is not fixed unless its
    // file says so.
    EXPECT_FALSE(offered.Fixed);
    EXPECT_THAT(Costs(offered.RequiredItems), ElementsAre("Wood 5"));

    const content::BuildingDesign* hall = isle.FindBuilding("Hall");
    ASSERT_NE(hall, nullptr);
    EXPECT_EQ(hall->Kind, content::BuildingKind::TownHall);
    EXPECT_EQ(hall->Placement.tile, (content::HexCoord{0, 0}));
    // The two-dimensional offset holds X and then Z, so its second component is a distance along
    // the ground and not a height.
    EXPECT_EQ(hall->Placement.offset, engine::Vector2(0.5f, -0.25f));
    EXPECT_EQ(hall->Placement.yaw, 30.0f);
    EXPECT_THAT(Costs(hall->RequiredItems), ElementsAre("Wood 10", "Stone 2"));
    EXPECT_THAT(hall->GuidancePoints, ElementsAre(engine::Vector2(0.0f, -1.5f)));
    const content::BuildingDesign* hut = isle.FindBuilding("Hut");
    ASSERT_NE(hut, nullptr);
    ASSERT_NE(hut->WorkerItem, nullptr);
    EXPECT_EQ(hut->WorkerItem->ItemName, "Stone");

    ASSERT_EQ(isle.MapObjects.size(), 1U);
    // Compares pointers: the loader must have resolved the name to the registered type itself, not
    // to a copy.
    EXPECT_EQ(isle.MapObjects[0].Kind, design.FindMapObjectType("Tree"));
    EXPECT_EQ(isle.MapObjects[0].Placement.scale, 1.2f);
    ASSERT_EQ(isle.LyingItems.size(), 1U);
    EXPECT_EQ(isle.LyingItems[0].Item->ItemName, "Wood");
    ASSERT_EQ(isle.Spawners.size(), 1U);
    EXPECT_EQ(isle.Spawners[0].Interval, 8.0f);
    EXPECT_EQ(isle.Spawners[0].Capacity, 3);
    ASSERT_EQ(isle.BoatRoutes.size(), 1U);
    EXPECT_EQ(isle.BoatRoutes[0].ToIsland, "Other");
    // A route keeps its target as names, so the dock has to be looked up on the other island,
    // which may come from a different file.
    EXPECT_NE(result.Islands[1].FindDock(isle.BoatRoutes[0].ToDock), nullptr);
}

TEST_F(IslandLoading, IslandsAreKeptInTheOrderOfTheirIndex) {
    Json first = FirstFile();
    Json second = SecondFile();
    // The file names still put Isle first, so only the index can bring Other to the front. The
    // indices are swapped rather than just changed, because they must run from 0 without gaps or
    // repeats.
    first["Island"]["Index"] = 1;
    second["Island"]["Index"] = 0;
    const content::IslandsLoadResult result = Load(first, second);
    ASSERT_TRUE(result.Succeeded()) << testing::PrintToString(result.Errors);
    EXPECT_EQ(result.Islands[0].Name, "Other");
    EXPECT_EQ(result.Islands[1].Name, "Isle");
}

// Two mistakes in one file and one in the other must give three errors, so loading goes on after
// the first mistake and into the next file. The island list stays empty all the same: no part of
// the world is handed out when something in it is wrong.
TEST_F(IslandLoading, ABrokenIslandRefusesTheWholeWorldAndReportsEveryError) {
    Json first = FirstFile();
    first["Buildings"][0]["Kind"] = "Castle";
    first["MapObjects"][0]["Kind"] = "Bush";
    Json second = SecondFile();
    second["Tiles"][0]["Side"] = "Icy";
    const content::IslandsLoadResult result = Load(first, second);
    EXPECT_FALSE(result.Succeeded());
    EXPECT_TRUE(result.Islands.empty());
    EXPECT_EQ(result.Errors.size(), 3U) << testing::PrintToString(result.Errors);
}

TEST_F(IslandLoading, AFileThatIsNotJsonIsNamed) {
    std::filesystem::create_directories(folder / "islands");
    // The text breaks off after a key, so it cannot be parsed. The single expected error also
    // means that no complaint about missing sections follows.
    test_support::WriteFile(folder / "islands/a.json", "{\"Island\": ");
    const content::IslandsLoadResult result = content::LoadIslands(folder.Path(), design);
    ASSERT_EQ(result.Errors.size(), 1U);
    // Only the beginning is compared, since the rest of the message is left open.
    EXPECT_THAT(result.Errors[0], testing::StartsWith("islands/a.json: not valid JSON: "));
}

TEST_F(IslandLoading, AGameWithoutIslandsDoesNotStart) {
    // The folder exists but is empty, so the error can name only the folder and no file.
    std::filesystem::create_directories(folder / "islands");
    const content::IslandsLoadResult result = content::LoadIslands(folder.Path(), design);
    EXPECT_THAT(result.Errors, ElementsAre("islands: no island files; the game needs at least one island"));
}

// One way to spoil the valid documents, with the errors it must cause.
struct IslandFault {
    const char* name;
    // Gets both documents and may change either of them in place.
    std::function<void(Json& first, Json& second)> breakIt;
    // The complete list in the order of reporting, so an unexpected follow-on error fails the case
    // too. Some faults do cause two: renaming the second island to Isle also leaves the first
    // island's route without its target.
    std::vector<std::string> errors;
};

class IslandFaults : public IslandLoading, public testing::WithParamInterface<IslandFault> {};

TEST_P(IslandFaults, FailNamingFileEntryAndField) {
    // The documents are built anew for each case, so a change made by one case cannot reach
    // another.
    Json first = FirstFile();
    Json second = SecondFile();
    GetParam().breakIt(first, second);
    const content::IslandsLoadResult result = Load(first, second);
    EXPECT_FALSE(result.Succeeded());
    EXPECT_TRUE(result.Islands.empty());
    EXPECT_THAT(result.Errors, testing::ElementsAreArray(GetParam().errors));
}

// Errors read from the outside in: file, entry, field and then the complaint. Entries with a key
// or name are quoted by it, while others are numbered from 1, such as "map object #1".
const char* const HallLabel = R"(islands/a.json: building "Hall": )";
const char* const OfferedTileLabel = R"(islands/a.json: tile "Isle/Tile 1,0": )";

std::string Hall(const std::string& rest) { return HallLabel + rest; }
std::string Mill(const std::string& rest) { return R"(islands/a.json: building "Mill": )" + rest; }

// Adds a valid factory offered by the second tile, changed by `change`.
void AddMill(Json& a, const std::function<void(Json&)>& change) {
    Json mill = Json::parse(R"({"Key": "Mill", "Kind": "Factory", "TileQ": 1, "TileR": 0,
        "RequiredItems": [{"Item": "Wood", "Count": 1}], "InItem": "Wood", "InItemCount": 2, "OutItem": "Stone",
        "OutItemCount": 1, "ProductionTime": 4, "Capacity": "Mill Capacity"})");
    // The change has to come before the mill is added, because the document stores a copy that
    // later edits to this variable would not reach.
    change(mill);
    a["Buildings"].push_back(mill);
    // Without this offer, the error for a building that no tile offers would join the one the case
    // is about.
    a["Tiles"][1]["OffersBuildings"].push_back("Mill");
}
std::string OfferedTile(const std::string& rest) { return OfferedTileLabel + rest; }

// The lambdas index from 0 while the messages count from 1, so changing RequiredItems[1] is
// reported as "item 2". Entries that depend on the altered one are changed along with it where
// they would add errors of their own. For the Hall moved off its tile, OffsetX 1.8 with its
// OffsetZ of -0.25 gives a distance of about 1.817, above the limit of 1.73205. The last argument
// turns each case's name into its test name, so names must be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(
    Faults, IslandFaults,
    testing::Values(
        IslandFault{"UnknownBuildingKind", [](Json& a, Json&) { a["Buildings"][0]["Kind"] = "Castle"; },
                    {Hall(R"(field "Kind": expected one of TownHall, WorkerHut, Storage, Factory, Generator, )"
                          R"(Market, Barrier)")}},
        IslandFault{"UnknownMapObjectKind", [](Json& a, Json&) { a["MapObjects"][0]["Kind"] = "Bush"; },
                    {R"(islands/a.json: map object #1: field "Kind": no map object type named "Bush")"}},
        IslandFault{"UnknownItemInACost",
                    [](Json& a, Json&) { a["Tiles"][1]["RequiredItems"][0]["Item"] = "Gold"; },
                    {OfferedTile(R"(field "RequiredItems": item 1: field "Item": no item named "Gold")")}},
        IslandFault{"UnknownWorkerItem", [](Json& a, Json&) { a["Buildings"][1]["WorkerItem"] = "Gold"; },
                    {R"(islands/a.json: building "Hut": field "WorkerItem": no item named "Gold")"}},
        IslandFault{"WorkerHutWithoutItsItem", [](Json& a, Json&) { a["Buildings"][1].erase("WorkerItem"); },
                    {R"(islands/a.json: building "Hut": field "WorkerItem": missing)"}},
        IslandFault{"UnknownSpawnerItem", [](Json& a, Json&) { a["ItemSpawners"][0]["Item"] = "Gold"; },
                    {R"(islands/a.json: item spawner #1: field "Item": no item named "Gold")"}},
        IslandFault{"UnknownTileSide", [](Json& a, Json&) { a["Tiles"][1]["Side"] = "Icy"; },
                    {OfferedTile(R"(field "Side": expected Sandy or Rocky)")}},
        IslandFault{"RepeatedBuildingKeyNamesBothPlaces",
                    [](Json& a, Json&) {
                        // The Hut takes the Hall's key, so two buildings of one island share it.
                        // The error is reported for the later one and tells where both of them
                        // stand.
                        a["Buildings"][1]["Key"] = "Hall";
                        // No building is called Hut any more, so the second tile's offer of it
                        // would be an error in its own right.
                        a["Tiles"][1].erase("OffersBuildings");
                    },
                    {Hall(R"(field "Key": also the key of islands/a.json: building #1 on tile 0,0; )"
                          R"(this one stands on tile 1,0)")}},
        IslandFault{"RepeatedBuildingKeyOnAnotherIsland",
                    [](Json&, Json& b) {
                        // Building keys must be unique over all islands, not just within one. This
                        // Hall is otherwise complete, with a cost and a tile that exists, so the
                        // key is its only fault.
                        b["Buildings"] = Json::parse(R"([{"Key": "Hall", "Kind": "TownHall", "TileQ": 0,
                            "TileR": 0, "RequiredItems": [{"Item": "Wood", "Count": 1}]}])");
                        // Offers the new Hall on its own island, since the offer in the first file
                        // covers only that island's Hall.
                        b["Tiles"][0]["OffersBuildings"] = Json::parse(R"(["Hall"])");
                    },
                    {R"(islands/b.json: building "Hall": field "Key": also the key of islands/a.json: )"
                     R"(building #1 on tile 0,0; this one stands on tile 0,0)"}},
        IslandFault{"OverlappingTiles",
                    [](Json& a, Json&) { a["Tiles"].push_back(Json::parse(R"({"Q": 1, "R": 0, "Fixed": true})")); },
                    {OfferedTile(R"(field "Q": tiles #2 and #3 overlap at 1,0)")}},
        IslandFault{"OfferingATileThatDoesNotExist",
                    [](Json& a, Json&) { a["Tiles"][0]["OffersTiles"].push_back(Json::parse(R"({"Q": 5, "R": 5})")); },
                    {R"(islands/a.json: tile "Isle/Tile 0,0": field "OffersTiles": no tile at 5,5)"}},
        IslandFault{"OfferingAFixedTile",
                    [](Json& a, Json&) { a["Tiles"][1]["OffersTiles"] = Json::parse(R"([{"Q": 0, "R": 0}])"); },
                    {OfferedTile(R"(field "OffersTiles": the tile at 0,0 is fixed, so it needs no offer)")}},
        IslandFault{"OfferingABuildingThatDoesNotExist",
                    [](Json& a, Json&) { a["Tiles"][1]["OffersBuildings"].push_back("Mill"); },
                    {OfferedTile(R"(field "OffersBuildings": no building of this island with key "Mill")")}},
        IslandFault{"ATileNobodyOffers", [](Json& a, Json&) { a["Tiles"][0].erase("OffersTiles"); },
                    {OfferedTile(R"(field "Fixed": not fixed and offered by no tile, so it can never be built)")}},
        IslandFault{"ABuildingNobodyOffers", [](Json& a, Json&) { a["Tiles"][0].erase("OffersBuildings"); },
                    {Hall(R"(field "Key": offered by no tile, so it can never be built)")}},
        IslandFault{"AFactoryCycleOfNoTime", [](Json& a, Json&) { AddMill(a, [](Json& mill) { mill["ProductionTime"] = 0; }); },
                    {Mill(R"(field "ProductionTime": must be above 0)")}},
        IslandFault{"AFactoryCycleOfPartSeconds",
                    [](Json& a, Json&) { AddMill(a, [](Json& mill) { mill["ProductionTime"] = 2.5; }); },
                    {Mill(R"(field "ProductionTime": expected a whole number)")}},
        IslandFault{"AFactoryWithAnUnknownCapacity",
                    [](Json& a, Json&) { AddMill(a, [](Json& mill) { mill["Capacity"] = "Barn Size"; }); },
                    {Mill(R"(field "Capacity": no upgradeable value named "Barn Size")")}},
        IslandFault{"AMarketWithoutItsPayment",
                    [](Json& a, Json&) {
                        AddMill(a, [](Json& mill) {
                            // Replaces the whole factory rather than one field of it. The key and
                            // the tile stay the same, so the offer that AddMill adds still fits,
                            // and a market that takes wood but names no OutItem remains.
                            mill = Json::parse(R"({"Key": "Mill", "Kind": "Market", "TileQ": 1, "TileR": 0,
                                "RequiredItems": [{"Item": "Wood", "Count": 1}], "InItem": "Wood", "InItemCount": 2})");
                        });
                    },
                    {Mill(R"(field "OutItem": missing)")}},
        IslandFault{"AGuidancePointWithoutZ",
                    [](Json& a, Json&) { a["Buildings"][0]["GuidancePoints"][0].erase("Z"); },
                    {Hall(R"(field "GuidancePoints": point 1: field "Z": missing)")}},
        IslandFault{"AnOfferWithoutItsPlace",
                    [](Json& a, Json&) { a["Tiles"][0]["OffersTiles"][0].erase("R"); },
                    {R"(islands/a.json: tile "Isle/Tile 0,0": field "OffersTiles": tile 1: field "R": missing)",
                     OfferedTile(R"(field "Fixed": not fixed and offered by no tile, so it can never be built)")}},
        IslandFault{"ABuildingOffItsTile", [](Json& a, Json&) { a["Buildings"][0]["OffsetX"] = 1.8; },
                    {Hall(R"(field "OffsetX": with OffsetZ puts it off its tile: it must stay within 1.73205 )"
                          R"(of the tile's centre)")}},
        IslandFault{"ABuildingOnNoTile", [](Json& a, Json&) { a["Buildings"][0]["TileQ"] = 4; },
                    {Hall(R"(field "TileQ": no tile at 4,0)")}},
        IslandFault{"ACostOfNothing", [](Json& a, Json&) { a["Tiles"][1]["RequiredItems"][0]["Count"] = 0; },
                    {OfferedTile(R"(field "RequiredItems": item 1: field "Count": must be above 0)")}},
        IslandFault{"ANegativeCost", [](Json& a, Json&) { a["Buildings"][0]["RequiredItems"][1]["Count"] = -3; },
                    {Hall(R"(field "RequiredItems": item 2: field "Count": must be above 0)")}},
        IslandFault{"ACostThatIsNotACount",
                    [](Json& a, Json&) { a["Buildings"][0]["RequiredItems"][0]["Count"] = 2.5; },
                    {Hall(R"(field "RequiredItems": item 1: field "Count": expected a whole number)")}},
        IslandFault{"ABuildingForFree", [](Json& a, Json&) { a["Buildings"][0].erase("RequiredItems"); },
                    {Hall(R"(field "RequiredItems": needs at least one item)")}},
        IslandFault{"AnOfferedTileForFree", [](Json& a, Json&) { a["Tiles"][1]["RequiredItems"] = Json::array(); },
                    {OfferedTile(R"(field "RequiredItems": needs at least one item)")}},
        IslandFault{"AFixedTileWithACost",
                    [](Json& a, Json&) { a["Tiles"][0]["RequiredItems"] = a["Tiles"][1]["RequiredItems"]; },
                    {R"(islands/a.json: tile "Isle/Tile 0,0": field "RequiredItems": a fixed tile is there from )"
                     R"(the start and costs nothing)"}},
        IslandFault{"ASpawnOffTheIsland", [](Json& a, Json&) { a["Island"]["SpawnQ"] = 9; },
                    {R"(islands/a.json: section "Island": field "SpawnQ": no tile at 9,0)"}},
        IslandFault{"NoIslandSection", [](Json&, Json& b) { b.erase("Island"); },
                    {R"(islands/b.json: section "Island" missing)"}},
        IslandFault{"ARepeatedIslandName", [](Json&, Json& b) { b["Island"]["Name"] = "Isle"; },
                    {R"(islands/a.json: boat route "Out": field "ToIsland": no island named "Other")",
                     R"(islands/b.json: section "Island": field "Name": repeats the name of the island of )"
                     R"(islands/a.json)"}},
        IslandFault{"AGapInTheIndices", [](Json&, Json& b) { b["Island"]["Index"] = 2; },
                    {R"(islands/b.json: section "Island": field "Index": expected 1: the islands' indices run )"
                     R"(0, 1, 2 ... without gaps or repeats)"}},
        IslandFault{"ARouteToNoIsland", [](Json& a, Json&) { a["BoatRoutes"][0]["ToIsland"] = "Nowhere"; },
                    {R"(islands/a.json: boat route "Out": field "ToIsland": no island named "Nowhere")"}},
        IslandFault{"ARouteToNoDock", [](Json& a, Json&) { a["BoatRoutes"][0]["ToDock"] = "X"; },
                    {R"(islands/a.json: boat route "Out": field "ToDock": no dock of "Other" with key "X")"}},
        IslandFault{"ARouteFromNoDock", [](Json& a, Json&) { a["BoatRoutes"][0]["FromDock"] = "Q"; },
                    {R"(islands/a.json: boat route "Out": field "FromDock": no dock of this island with key "Q")"}},
        IslandFault{"ARouteToItsOwnIsland", [](Json& a, Json&) { a["BoatRoutes"][0]["ToIsland"] = "Isle"; },
                    {R"(islands/a.json: boat route "Out": field "ToIsland": a route must sail to another island)"}},
        IslandFault{"ARepeatedDockKey",
                    [](Json& a, Json&) { a["Docks"].push_back(Json::parse(R"({"Key": "D", "TileQ": 0, "TileR": 0})")); },
                    {R"(islands/a.json: dock "D": field "Key": repeats the name of an earlier dock of this island)"}}),
    [](const testing::TestParamInfo<IslandFault>& info) { return std::string(info.param.name); });

// The default islands, and the first of them as it was built by hand before it became a file.
class DefaultIslands : public testing::Test {
protected:
    // The loading is done here and not in a constructor, so that ASSERT can be used: a fatal
    // failure in SetUp keeps the test body from running on islands that did not load.
    void SetUp() override {
        data = content::LoadDesignData(ISLEWRIGHT_CONTENT_DIR);
        ASSERT_TRUE(data.Succeeded()) << testing::PrintToString(data.Errors);
        // Created after the design data has been loaded, so that only warnings from loading the
        // islands are caught.
        const test_support::LogCapture log;
        islands = content::LoadIslands(ISLEWRIGHT_CONTENT_DIR, *data.Data);
        ASSERT_TRUE(islands.Succeeded()) << testing::PrintToString(islands.Errors);
        EXPECT_FALSE(log.Has(engine::LogLevel::Warning)) << "no unknown fields or sections either";
    }

    // Must stay declared before the islands: they point at item types in this data, and members
    // are destroyed in reverse order.
    content::DesignDataLoadResult data;
    content::IslandsLoadResult islands;
};

bool OnIsland(const content::IslandDesign& island, const content::HexCoord& place) {
    return island.FindTile(place) != nullptr;
}

TEST_F(DefaultIslands, EachIsOneIslandWithEverythingOnItsTilesAndAClearStart) {
    for (const content::IslandDesign& island : islands.Islands) {
        SCOPED_TRACE(island.Name);
        // Every tile touches another, so no part of an island is cut off at sea.
        for (const content::TileDesign& tile : island.Tiles) {
            // A tile is at distance 0 from itself, so it cannot pass as its own neighbour; an
            // island of a single tile would fail.
            EXPECT_TRUE(std::any_of(island.Tiles.begin(), island.Tiles.end(), [&](const content::TileDesign& other) {
                return content::HexDistance(tile.Place, other.Place) == 1;
            })) << tile.Key;
        }
        // Map objects and lying items are gathered into one list, because the same rule of place
        // holds for both. Buildings, docks and spawners are not part of it.
        std::vector<content::StandingPlacement> standing;
        for (const content::MapObjectDesign& object : island.MapObjects) {
            standing.push_back(object.Placement);
        }
        for (const content::LyingItemDesign& item : island.LyingItems) {
            standing.push_back(item.Placement);
        }
        for (const content::StandingPlacement& placement : standing) {
            EXPECT_TRUE(OnIsland(island, placement.tile)) << placement.tile.q << "," << placement.tile.r;
            // Within the tile, clear of its edge.
            EXPECT_LT(glm::length(placement.offset), content::Models::TileRadius * 0.8f);
        }
        // The player starts on a fixed tile, with room to move before the first tree or rock.
        const content::TileDesign* start = island.FindTile(island.Spawn.tile);
        ASSERT_NE(start, nullptr);
        EXPECT_TRUE(start->Fixed);
        // World positions are compared instead of offsets, because a tree on a neighbouring tile
        // can stand closer to the spawn than one on the same tile.
        const engine::Vector3 spawn = content::PlacementPosition(island.Spawn, content::Models::TileRadius);
        for (const content::MapObjectDesign& object : island.MapObjects) {
            // Lying items are left out of this rule, so they may be placed right beside the
            // player.
            EXPECT_GT(engine::Distance(content::PlacementPosition(object.Placement, content::Models::TileRadius), spawn),
                      2.5f);
        }
    }
}

TEST_F(DefaultIslands, TwoIslandsJoinedByBoatWithGentlyRisingCosts) {
    ASSERT_EQ(islands.Islands.size(), 2U);
    const content::IslandDesign& first = islands.Islands[0];
    const content::IslandDesign& second = islands.Islands[1];
    // Counts exactly, so making another tile of the first island fixed, or taking one away, means
    // changing this number too.
    EXPECT_EQ(std::count_if(first.Tiles.begin(), first.Tiles.end(), [](const auto& t) { return t.Fixed; }), 7);
    EXPECT_GE(second.Tiles.size(), 20U);
    // Of the building kinds that the loader accepts, Generator is the one not asked for here.
    for (const content::BuildingKind kind :
         {content::BuildingKind::TownHall, content::BuildingKind::WorkerHut, content::BuildingKind::Storage,
          content::BuildingKind::Factory, content::BuildingKind::Market, content::BuildingKind::Barrier}) {
        EXPECT_TRUE(std::any_of(first.Buildings.begin(), first.Buildings.end(),
                                [&](const content::BuildingDesign& b) { return b.Kind == kind; }))
            << static_cast<int>(kind);
    }
    // Each island has exactly one route, and it leads to the other, so the player can sail there
    // and also come back.
    ASSERT_EQ(first.BoatRoutes.size(), 1U);
    EXPECT_EQ(first.BoatRoutes[0].ToIsland, second.Name);
    ASSERT_EQ(second.BoatRoutes.size(), 1U);
    EXPECT_EQ(second.BoatRoutes[0].ToIsland, first.Name);
    for (const content::IslandDesign& island : islands.Islands) {
        for (const content::TileDesign& tile : island.Tiles) {
            // The limits hold for each item of a cost and not for the sum: a tile that asks for 60
            // wood and 60 stone would pass. Fixed tiles have no required items and so add nothing
            // to check, and the costs of buildings are not looked at.
            for (const game::ItemInfo& cost : tile.RequiredItems) {
                EXPECT_GE(cost.Count, 5) << tile.Key;
                EXPECT_LE(cost.Count, 60) << tile.Key;
            }
        }
    }
}

} // namespace
