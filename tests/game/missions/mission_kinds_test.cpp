/*
 * Plays each kind of mission in a small scene to check what it counts, where its arrow points and
 * when it is complete. The tests act on the world as the game would, by finishing buildings and
 * tiles, starting deliveries, selling items or setting levels, and then step a frame so that the
 * controller reads the mission's count into the saved record. Events sent before the mission's
 * panel is open would not show the counting at work, so most tests call Run first. The last test
 * needs no scene and checks only which buildings, tiles and items a mission reports that it
 * depends on.
 */
#include <gtest/gtest.h>

#include "game/design/level_requirement_list.h"
#include "game/guidance/i_blocking_building.h"
#include "game/guidance/pathfing_object.h"
#include "game/missions/building_mission_info.h"
#include "game/missions/building_stop_point_command.h"
#include "game/missions/factory_in_item_mission.h"
#include "game/missions/factory_out_item_mission.h"
#include "game/missions/fragile_object_mission.h"
#include "game/missions/get_on_the_boat_mission.h"
#include "game/missions/mission_scene.h"
#include "game/missions/sell_item_mission.h"
#include "game/market/market_building.h"
#include "game/missions/unlock_tile_mission_info.h"
#include "game/missions/unlock_tiles_mission.h"
#include "game/missions/upgrade_upgrable_value_mission.h"
#include "game/production/factory_building.h"
#include "game/production/factory_required_items.h"
#include "game/screens/windows/upgrades_window.h"
#include "game/weapons/fragile_object.h"
#include "game/world/map_object.h"

namespace {

using engine::Vector3;

// Positions pass through parent transforms in floating point, so they are compared by distance
// with a small tolerance. The actual position is printed on failure.
void ExpectNear(const Vector3& actual, const Vector3& expected) {
    EXPECT_LT(engine::Distance(actual, expected), 1e-4f) << actual.x << "," << actual.y << "," << actual.z;
}

// Stands in the way until told otherwise.
class Wall final : public engine::Behaviour, public game::IBlockingBuilding {
public:
    // Never completed means that the way stays blocked for as long as the wall exists.
    [[nodiscard]] bool IsCompleted() const override { return false; }
};

// Always for sale, four levels.
class TestValue final : public game::UpgradeableValue {
public:
    // The number of levels comes from the table passed in.
    explicit TestValue(const game::LevelRequirementList* table) : UpgradeableValue("Speed", "", table) {}
    [[nodiscard]] bool IsLock() const override { return false; }
};

class MissionKindsTest : public ::testing::Test, protected missions_test::MissionScene {
protected:
    // Runs until the mission's block is open and checked once.
    void Run() { ASSERT_TRUE(StepUntilRunning()); }

    // Adds the island prefix itself, so tests pass only the short name. The tile must have been
    // added by the layout.
    [[nodiscard]] game::TileController& Tile(const std::string& name) const {
        return *dynamic_cast<game::TileController*>(world->Tile("Isle/" + name));
    }
    [[nodiscard]] game::BuildingController& Building(const std::string& key) const {
        return *world->FindBuilding(key);
    }
    // Callers use index 0 for the place where a building takes things in and index 1 for the place
    // where a factory hands its product out.
    [[nodiscard]] Vector3 PointOf(const std::string& key, int index) const {
        return Building(key).Points()[static_cast<std::size_t>(index)]->GetTransform().Position();
    }
    // Inactive objects are searched too, so a stop point is found even while it is switched off.
    [[nodiscard]] Vector3 StopPointOf(const engine::GameObject& object) const {
        return object.GetComponentInChildren<game::StopPoint>(true)->GetTransform().Position();
    }

    // A factory building whose recipe makes nothing, so held input stays as it is.
    game::BuildingController& AddFactory(const std::string& key, const Vector3& at) {
        game::BuildingController& building = AddBuilding(key, at);
        engine::GameObject& object = building.GetGameObject();
        // The receiver has to exist before the required items component, which keeps a reference
        // to it.
        auto& receiver = object.AddComponent<game::ItemReceiver>();
        object.AddComponent<game::FactoryBuilding>().OutItem = &plank;
        object.AddComponent<game::FactoryRequiredItems>().itemReceiver = receiver.SelfRef<game::ItemReceiver>();
        return building;
    }

    // Without a blocking component the tree counts as reachable. Passing a Wall puts the tree
    // behind something that is never completed.
    game::FragileObject& AddTree(const std::string& name, const Vector3& at, engine::Component* blockedBy = nullptr) {
        engine::GameObject& object = scene->CreateGameObject(name, &worldRoot->GetTransform());
        object.GetTransform().SetPosition(at);
        object.AddComponent<game::MapObject>().ObjectType = &treeType;
        auto& region = object.AddComponent<game::PathfingObject>();
        if (blockedBy != nullptr) {
            region.block = blockedBy->SelfRef<engine::Component>();
        }
        auto& tree = object.AddComponent<game::FragileObject>();
        engine::GameObject& top = scene->CreateGameObject("Top", &object.GetTransform());
        // The arrow is expected at this point, so a tree at (3, 0, 0) is marked at (3, 4, 0).
        top.GetTransform().SetLocalPosition(Vector3(0.0f, 4.0f, 0.0f));
        tree.points = {top.SelfRef()};
        // Health above zero makes the tree a standing one; a test fells it by setting the health
        // to 0.
        tree.SetHealth(100.0f);
        return tree;
    }

    // The trees and the gathering mission all refer to this one object.
    game::MapObjectType treeType{"Tree"};
};

TEST_F(MissionKindsTest, ABuildingMissionPointsAtTheSiteAndCompletesWithTheBuilding) {
    auto& mission = AddMission<game::BuildingMissionInfo>();
    mission.BuildingKey = "Hut";
    mission.beginMissionSetReadyBuildings = {"Hut"};
    Launch({}, [this] { AddBuilding("Hut", Vector3(4.0f, 0.0f, 0.0f)); });
    Run();
    // The arrow belongs over a point of the construction site, while the camera focuses on the
    // building itself.
    const auto& site = *Building("Hut").Construction();
    ExpectNear(ArrowPosition(), site.Points()[0]->GetTransform().Position());
    EXPECT_EQ(mission.GetFocusObject(), &Building("Hut").GetTransform());

    Finish(Building("Hut"));
    Step();
    EXPECT_TRUE(controller->IsCompleted());
    EXPECT_FALSE(ArrowShown());
}

TEST_F(MissionKindsTest, AFactoryInputMissionStartsFromTheHeldInputAndCountsEveryDeliveryStarted) {
    auto& mission = AddMission<game::FactoryInItemMission>(6);
    mission.BuildingKey = "Bakery";
    game::GameData record;
    record.WorldData.CompletedBuildingList = {"Bakery"};
    game::FactoryData held;
    held.BuildKey = "Bakery";
    // Three units already held count towards the target of 6, so the mission opens at 3/6.
    held.InItemCount = 3;
    record.WorldData.Factories = {held};
    Launch(std::move(record), [this] { AddFactory("Bakery", Vector3(12.0f, 0.0f, 0.0f)); });
    Run();
    EXPECT_EQ(Saved().CompletedCount, 3);
    EXPECT_EQ(Text(display->proggressText), "3/6");
    ExpectNear(ArrowPosition(), PointOf("Bakery", 0));

    auto& receiver = *Building("Bakery").GetGameObject().GetComponent<game::ItemReceiver>();
    receiver.OnReceiveStart(nullptr, wood, 2, nullptr);
    Step();
    EXPECT_EQ(Saved().CompletedCount, 5) << "counted at take-off";
    // The same two units now arrive. They were counted when the flight began, so counting the
    // landing as well would give 7 and complete the mission too early.
    receiver.OnReceiveEnd(nullptr, wood, 2, nullptr);
    Step();
    EXPECT_EQ(Saved().CompletedCount, 5) << "a landing does not count again";
    // One more unit brings 5 to the target of 6.
    receiver.OnReceiveStart(nullptr, wood, 1, nullptr);
    Step();
    EXPECT_TRUE(controller->IsCompleted());
    // Sent after completion: the mission must have stopped listening, or its own count would run
    // ahead of the saved one.
    receiver.OnReceiveStart(nullptr, wood, 4, nullptr);
    EXPECT_EQ(mission.GetCompletedCount(Saved()), Saved().CompletedCount) << "no longer listening";
}

TEST_F(MissionKindsTest, AFactoryOutputMissionCountsOnlyTheOutputItemReachingThePlayer) {
    auto& mission = AddMission<game::FactoryOutItemMission>(3);
    mission.BuildingKey = "Bakery";
    Launch({}, [this] { AddFactory("Bakery", Vector3(12.0f, 0.0f, 0.0f)); });
    Run();
    ExpectNear(ArrowPosition(), PointOf("Bakery", 1));

    // Five units of wood would be more than the target of 3, so the count of 2 below shows that
    // only the factory's output item was counted.
    playerReceiver->OnReceiveStart(nullptr, wood, 5, nullptr);
    playerReceiver->OnReceiveStart(nullptr, plank, 2, nullptr);
    Step();
    EXPECT_EQ(Saved().CompletedCount, 2);
    // A separate object with the same name as the output item. Comparing addresses would miss it,
    // and the count would stay at 2.
    const game::ItemType samePlank{.ItemName = "Plank"};
    playerReceiver->OnReceiveStart(nullptr, samePlank, 1, nullptr);
    Step();
    EXPECT_TRUE(controller->IsCompleted()) << "matched by name";
}

TEST_F(MissionKindsTest, ASellingMissionCountsEveryUnitTheMarketTakesInWhateverItsKind) {
    auto& mission = AddMission<game::SellItemMission>(4);
    mission.BuildingKey = "Market";
    // The mission names wood, yet the plank sold at the end still counts: 3 + 1 reaches the target
    // of 4.
    mission.TakeItemType = &wood;
    game::ItemReceiver* receiver = nullptr;
    game::MarketBuilding* market = nullptr;
    Launch({}, [&] {
        engine::GameObject& building = AddBuilding("Market", Vector3(0.0f, 0.0f, 12.0f)).GetGameObject();
        receiver = &building.AddComponent<game::ItemReceiver>();
        market = &building.AddComponent<game::MarketBuilding>();
        market->itemReceiver = receiver->SelfRef<game::ItemReceiver>();
    });
    Run();
    ExpectNear(ArrowPosition(), PointOf("Market", 0));

    // Only the flight's end is reported here, with no sale, so the count must stay at 0.
    receiver->OnReceiveEnd(nullptr, wood, 3, nullptr);
    Step();
    EXPECT_EQ(Saved().CompletedCount, 0) << "a flight that nobody is paid for is no sale";
    market->OnWindowSale(wood, 3, 1);
    Step();
    EXPECT_EQ(Saved().CompletedCount, 3);
    market->OnWindowSale(plank, 1, 3);
    Step();
    EXPECT_TRUE(controller->IsCompleted()) << "another kind counts too";
    EXPECT_FALSE(ArrowShown());
}

TEST_F(MissionKindsTest, AGatheringMissionCountsTheBagAndPointsAtTheNearestReachableStandingObject) {
    auto& mission = AddMission<game::FragileObjectMission>(4);
    mission.ItemType = &wood;
    mission.MapObjectType = &treeType;
    game::GameData record;
    // The bag already holds two units, and they count from the beginning.
    record.Bag.Items = {game::ItemData(wood, 2)};
    game::FragileObject* blocked = nullptr;
    game::FragileObject* near = nullptr;
    game::FragileObject* far = nullptr;
    Launch(std::move(record), [&] {
        auto& wall = scene->CreateGameObject("Wall").AddComponent<Wall>();
        // The trees stand at 1, 9 and 3 units and are created in that order, so neither the first
        // one created nor the first reachable one is the right answer. The mission has to compare
        // distances among the reachable trees and pick the one at 3.
        blocked = &AddTree("Blocked Tree", Vector3(1.0f, 0.0f, 0.0f), &wall);
        far = &AddTree("Far Tree", Vector3(9.0f, 0.0f, 0.0f));
        near = &AddTree("Near Tree", Vector3(3.0f, 0.0f, 0.0f));
    });
    Run();
    EXPECT_EQ(Saved().CompletedCount, 2);
    EXPECT_EQ(mission.Target(), near) << "the nearer one is behind an unfinished building";
    ExpectNear(ArrowPosition(), Vector3(3.0f, 4.0f, 0.0f));
    EXPECT_EQ(mission.GetFocusObject(), &near->GetTransform());

    // A felled tree is no longer a target. The blocked one is nearer but still out of reach, so
    // the arrow moves on to the far one.
    near->SetHealth(0.0f);
    Step();
    EXPECT_EQ(mission.Target(), far);
    ExpectNear(ArrowPosition(), Vector3(9.0f, 4.0f, 0.0f));
    EXPECT_NE(blocked, nullptr);

    // The bag is changed directly, without any delivery, which shows that the count is read from
    // the bag itself at the check.
    owner->Data()->Bag.Items[0].Count = 4;
    Step();
    EXPECT_TRUE(controller->IsCompleted());
    EXPECT_FALSE(ArrowShown());
}

TEST_F(MissionKindsTest, ABoatMissionIsDoneAboardOrOnAnotherIsland) {
    struct Case {
        const char* name;
        int savedIsland;
        bool board;
    };
    // The first case starts on island 0 and has to go aboard; the second is already on island 1,
    // so the mission is complete without boarding.
    for (const Case& tried : {Case{"boarding", 0, true}, Case{"already across", 1, false}}) {
        SCOPED_TRACE(tried.name);
        runtime.reset();
        store.Store().DeleteAll();
        missions.Missions.clear();
        AddMission<game::GetOnTheBoatMission>().dockKey = "Dock";
        game::GameData record;
        record.WorldData.CurrentIslandIndex = tried.savedIsland;
        engine::GameObject* dock = nullptr;
        Launch(std::move(record), [&] {
            dock = &AddBuilding("Dock", Vector3(0.0f, 0.0f, 15.0f)).GetGameObject();
            scene->CreateGameObject("Stop Point", &dock->GetTransform()).AddComponent<game::StopPoint>();
        });
        // The arrow floats three units above the dock's stop point. It is checked before any frame
        // runs, because the second case completes in Run.
        ExpectNear(ArrowPosition(), StopPointOf(*dock) + Vector3(0.0f, 3.0f, 0.0f));
        Run();
        EXPECT_EQ(controller->IsCompleted(), !tried.board);
        if (tried.board) {
            player->SetState(game::CharacterState::Boat);
            Step();
            EXPECT_TRUE(controller->IsCompleted());
        }
    }
}

TEST_F(MissionKindsTest, AOneTileMissionPointsAtTheTilesStopPointUnlessTheTileIsFinishedAlready) {
    auto& mission = AddMission<game::UnlockTileMissionInfo>();
    mission.tileKey = "Isle/Meadow";
    mission.beginMissionUnlockTiles = {"Isle/Meadow"};
    // Kept in a variable because both launches in this test need the same tile.
    const Layout meadow = [this] { AddTile("Meadow", Vector3(6.0f, 0.0f, 0.0f)); };
    Launch({}, meadow);
    ExpectNear(ArrowPosition(), StopPointOf(Tile("Meadow").GetGameObject()) + Vector3(0.0f, 3.0f, 0.0f));
    ASSERT_NE(mission.GetFocusObject(), nullptr);
    Run();
    Finish(Tile("Meadow"));
    Step();
    EXPECT_TRUE(controller->IsCompleted());

    // The mission list is not cleared here, so the same mission object begins a second time.
    // Anything it held from the first run must be set anew.
    runtime.reset();
    store.Store().DeleteAll();
    game::GameData record;
    record.WorldData.CompletedTileList = {"Isle/Meadow"};
    Launch(std::move(record), meadow);
    EXPECT_FALSE(ArrowShown());
    EXPECT_EQ(mission.GetFocusObject(), nullptr);
    Run();
    EXPECT_TRUE(controller->IsCompleted());
}

TEST_F(MissionKindsTest, ASeveralTilesMissionOffersTheTilesInTurnAndCountsThoseFinished) {
    auto& mission = AddMission<game::UnlockTilesMission>();
    mission.tiles = {"Isle/A", "Isle/B", "Isle/C"};
    game::GameData record;
    // The last tile is finished in advance, so the count starts at 1 of 3 although the first tile
    // in the list is still to be built.
    record.WorldData.CompletedTileList = {"Isle/C"};
    Launch(std::move(record), [this] {
        AddTile("A", Vector3(2.0f, 0.0f, 0.0f));
        AddTile("B", Vector3(4.0f, 0.0f, 0.0f));
        AddTile("C", Vector3(6.0f, 0.0f, 0.0f));
    });
    // The target follows from the number of listed tiles; no target was passed when the mission
    // was added.
    EXPECT_EQ(mission.GetTargetCount(), 3);
    EXPECT_EQ(mission.CurrentTile(), &Tile("A"));
    EXPECT_TRUE(Tile("A").IsConstructionState());
    EXPECT_FALSE(Tile("B").IsConstructionState()) << "offered only in its turn";
    ExpectNear(ArrowPosition(), StopPointOf(Tile("A").GetGameObject()) + Vector3(0.0f, 3.0f, 0.0f));
    Run();
    EXPECT_EQ(Text(display->proggressText), "1/3");

    // The first check after A is finished moves the mission on to B and still reports 1. The next
    // check counts A and C, which gives 2.
    Finish(Tile("A"));
    Step();
    EXPECT_EQ(Saved().CompletedCount, 1) << "seen at the check after the one that moves on";
    EXPECT_EQ(mission.CurrentTile(), &Tile("B"));
    EXPECT_TRUE(Tile("B").IsConstructionState());
    Step();
    EXPECT_EQ(Saved().CompletedCount, 2);

    Finish(Tile("B"));
    // Two steps for the same reason: one check to move on from B, another to see all three tiles
    // finished.
    Step(2);
    EXPECT_TRUE(controller->IsCompleted());
}

TEST_F(MissionKindsTest, ASeveralTilesMissionCountsATileFinishedOutOfTurn) {
    auto& mission = AddMission<game::UnlockTilesMission>();
    mission.tiles = {"Isle/A", "Isle/B"};
    Launch({}, [this] {
        AddTile("A", Vector3(2.0f, 0.0f, 0.0f));
        AddTile("B", Vector3(4.0f, 0.0f, 0.0f));
    });
    Run();
    // The mission has opened only A, so the test opens B by hand to let it be finished before its
    // turn.
    Tile("B").SetConstructionState();
    Step();
    Finish(Tile("B"));
    Step();
    // Finishing B leaves the offer on A, which is still unfinished.
    EXPECT_EQ(mission.CurrentTile(), &Tile("A"));
    Finish(Tile("A"));
    Step(2);
    EXPECT_TRUE(controller->IsCompleted());
}

TEST_F(MissionKindsTest, AnUpgradeMissionCountsLevelsFromOneAndMarksItsRowWhileItRuns) {
    game::LevelRequirementList table{"Speeds", {{1.0f}, {2.0f}, {3.0f}, {4.0f}}};
    TestValue speed(&table);
    auto& mission = AddMission<game::UpgradeUpgrableValueMission>(3);
    mission.UpgradeableValue = &speed;
    mission.TownHallKey = "Town Hall";
    game::UpgradeableValueDisplay* row = nullptr;
    Launch({}, [&] {
        AddBuilding("Town Hall", Vector3(0.0f, 0.0f, 12.0f));
        engine::GameObject& window = scene->CreateGameObject("Upgrades");
        window.AddComponent<game::UpgradesWindow>();
        // The row is a child of the upgrades window and refers to the same value as the mission,
        // which is how the mission can find and mark it.
        row = &scene->CreateGameObject("Row", &window.GetTransform()).AddComponent<game::UpgradeableValueDisplay>();
        row->upgradeableValue = &speed;
    });
    EXPECT_TRUE(row->IsMissionTarget());
    ExpectNear(ArrowPosition(), PointOf("Town Hall", 0));
    Run();
    // The level is stored from zero and counted from one, so the untouched value at level 0
    // already reads as 1 of 3.
    EXPECT_EQ(Text(display->proggressText), "1/3");

    // Level 1 counts as 2, one short of the target; level 2 counts as 3 and completes the mission.
    speed.SetLevel(1);
    Step();
    EXPECT_FALSE(controller->IsCompleted());
    speed.SetLevel(2);
    Step();
    EXPECT_TRUE(controller->IsCompleted());
    EXPECT_FALSE(row->IsMissionTarget());
}

// The lists are built from the mission's own fields, so no scene has to be launched.
TEST(MissionNeedsTest, AMissionListsWhatItLooksUpAndWhatItOpens) {
    auto command = std::make_unique<game::BuildingStopPointCommand>();
    command->action.buildingKey = "Dock";
    game::UnlockTilesMission tiles;
    tiles.tiles = {"Isle/B", "Isle/C"};
    tiles.beginMissionSetReadyBuildings = {"Hut"};
    tiles.beginMissionSetNotReadyBuildings = {"Mill"};
    tiles.beginMissionUnlockTiles = {"Isle/A"};
    tiles.BeginCommands.push_back(std::move(command));
    tiles.endMissionUnlockTiles = {"Isle/Z"};
    const game::MissionNeeds needs = tiles.Needs();
    // Keys are listed in a fixed order: buildings to ready, buildings to make not ready, then
    // those used by commands.
    EXPECT_EQ(needs.BuildingKeys, (std::vector<std::string>{"Hut", "Mill", "Dock"}));
    EXPECT_EQ(needs.TileKeys, (std::vector<std::string>{"Isle/A", "Isle/B", "Isle/C", "Isle/Z"}));
    // Each of these tiles is opened by the mission: A at the beginning, B and C in their turn, Z
    // at the end.
    EXPECT_EQ(needs.OpenedTiles, needs.TileKeys);
    // Narrower than the building keys: the mill is made not ready and the dock is only the object
    // of a command, so neither is listed.
    EXPECT_EQ(needs.ReadiedBuildings, (std::vector<std::string>{"Hut"}));

    const game::ItemType wood{.ItemName = "Wood"};
    const game::MapObjectType tree{"Tree"};
    game::FragileObjectMission gathering;
    gathering.ItemType = &wood;
    gathering.MapObjectType = &tree;
    EXPECT_EQ(gathering.Needs().ItemTypes, (std::vector<const game::ItemType*>{&wood}));
    EXPECT_EQ(gathering.Needs().MapObjectTypes, (std::vector<const game::MapObjectType*>{&tree}));
    // Gathering looks up item and map object types but no building, so this list stays empty.
    EXPECT_TRUE(gathering.Needs().BuildingKeys.empty());

    const game::LevelRequirementList table{"Speeds", {{1.0f}}};
    const TestValue speed(&table);
    game::UpgradeUpgrableValueMission upgrade;
    upgrade.UpgradeableValue = &speed;
    upgrade.TownHallKey = "Town Hall";
    EXPECT_EQ(upgrade.Needs().BuildingKeys, (std::vector<std::string>{"Town Hall"}));
    EXPECT_EQ(upgrade.Needs().UpgradeableValues, (std::vector<const game::UpgradeableValue*>{&speed}));
}

} // namespace
