/*
 * Starts the default game from a hand-made saved record and checks the world built from it:
 * finished tiles as walkable floor, half-paid sites, docks, barriers and stop points. Each test
 * fills a GameData, and Start stores it as JSON before loading the scene, so the world reads it
 * the way it would after a relaunch. Walking is judged on the navigation mesh alone, by sampling
 * points and asking for paths. The later fixtures build on the first and differ in how much of the
 * islands their record marks as finished.
 */
#include "content/world_builder.h"

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "content/stop_point_look.h"
#include "engine/math/horizontal_distance.h"

#include "content/design_data_loader.h"
#include "content/game_scene.h"
#include "content/low_poly_models.h"
#include "engine/core/runtime.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/nav_mesh_surface.h"
#include "game/boats/dock_controller.h"
#include "game/buildings/building_construction_controller.h"
#include "game/buildings/building_controller.h"
#include "game/buildings/construction_equipment_object.h"
#include "game/data/game_data_controller.h"
#include "game/data/game_data_json.h"
#include "game/tiles/part_controller.h"
#include "game/tiles/tile_construction_controller.h"
#include "game/tiles/tile_controller.h"
#include "game/transfer/item_receiver.h"
#include "game/world/building_records.h"
#include "game/world/tile_records.h"
#include "game/interaction/stop_point.h"
#include "game/missions/get_on_the_boat_mission.h"
#include "game/world/island_controller.h"
#include "game/world/world_controller.h"
#include "support/scoped_preference_store.h"

namespace {

// One simulated step at 60 frames a second.
constexpr float Frame = 1.0f / 60.0f;
const std::string FirstTile = "First Island/Tile -2,0";
// FirstTile is offered from the start; this one is offered only after FirstTile is finished.
const std::string SecondTile = "First Island/Tile -1,-1";

game::ItemData Delivered(const std::string& item, int count) {
    game::ItemData delivered;
    delivered.ItemName = item;
    delivered.Count = count;
    return delivered;
}

// The default game started from a saved record, as a relaunch would.
class SavedWorld : public testing::Test {
protected:
    void Start(const game::GameData& record) {
        // The record has to be in the store before the scene loads, because the world is built
        // from it during loading.
        store.Store().SetString(game::GameDataController::DefaultDataName, game::ToJson(record));
        content::RegisterGameScenes(runtime.Scenes(), *design);
        ASSERT_TRUE(runtime.Scenes().LoadScene(content::GameSceneName));
        // One frame only, so that tests can look at the state right after start; those that need
        // more time call Run.
        runtime.Step(Frame);
    }

    [[nodiscard]] static game::WorldController& World() { return *game::WorldController::Instance(); }
    // The key must name a tile of the loaded scene that is a TileController, as the result is
    // dereferenced at once.
    [[nodiscard]] static game::TileController& Tile(const std::string& key) {
        return *dynamic_cast<game::TileController*>(World().Tile(key));
    }
    [[nodiscard]] static bool Walkable(const std::string& key) {
        engine::NavMeshHit hit;
        const engine::Vector3 centre = Tile(key).GetTransform().Position();
        // Accepts floor within 1.5 units of the tile's centre, so something standing exactly on
        // the centre does not make a finished tile count as missing.
        return engine::NavMesh::SamplePosition(centre, hit, 1.5f, engine::NavMesh::AllAreas);
    }
    [[nodiscard]] static game::WorldData& Saved() { return game::GameDataController::Instance()->Data()->WorldData; }

    // Where the first island can be walked on, sampled every half unit: '#' for floor.
    [[nodiscard]] static std::string FloorMap() {
        std::string map;
        engine::NavMeshHit hit;
        // From -14 to 14 in steps of 0.5 gives 57 samples each way, so the map is 57 lines of 57
        // signs. Halves are exact in binary, so the loop counters do not drift and two maps line
        // up sign for sign.
        for (float z = -14.0f; z <= 14.0f; z += 0.5f) {
            for (float x = -14.0f; x <= 14.0f; x += 0.5f) {
                // The small radius of 0.05 ties each sign to its own point; a radius near the
                // half-unit spacing would blur the edges of obstacles.
                const bool floor = engine::NavMesh::SamplePosition({x, 0.0f, z}, hit, 0.05f, engine::NavMesh::AllAreas);
                map += floor ? '#' : '.';
            }
            map += '\n';
        }
        return map;
    }

    // Whether a walker at the island's spawn can walk well inside the stop point's ring.
    [[nodiscard]] static bool CanWalkInto(const game::IslandController& island, const game::StopPoint& point) {
        engine::NavMeshHit from;
        engine::NavMeshHit to;
        // Both ends are first moved onto the mesh. The target may be at most 0.6 units from the
        // point's centre, which is what keeps the walker well inside the ring.
        const bool onFloor =
            engine::NavMesh::SamplePosition(island.SpawnPoint->GetTransform().Position(), from, 0.5f,
                                            engine::NavMesh::AllAreas) &&
            engine::NavMesh::SamplePosition(point.GetTransform().Position(), to, 0.6f, engine::NavMesh::AllAreas);
        engine::NavMeshPath path;
        // CalculatePath can also succeed with a partial path that stops at an obstacle, so the
        // status must be PathComplete.
        return onFloor && engine::NavMesh::CalculatePath(from.Position, to.Position, engine::NavMesh::AllAreas, path) &&
               path.Status == engine::NavMeshPathStatus::PathComplete;
    }

    void Run(float seconds) {
        // Run(0.5f) is about 30 steps of a sixtieth of a second.
        for (float t = 0.0f; t < seconds; t += Frame) {
            runtime.Step(Frame);
        }
    }

    // Members are destroyed in reverse order, so the runtime goes first, while the design and the
    // preference store it works with still exist.
    test_support::ScopedPreferenceStore store;
    std::unique_ptr<content::DesignData> design = content::LoadGameContent(ISLEWRIGHT_CONTENT_DIR).Data;
    engine::Runtime runtime;
};

TEST_F(SavedWorld, ARelaunchRestoresTilesAndSitesAsTheyWereAndKeepsKeysItDoesNotKnow) {
    game::GameData record;
    // The second key belongs to no island of the design; it stands for a record left from other
    // content and must survive the load.
    record.WorldData.CompletedTileList = {FirstTile, "Old Island/Tile 9,9"};
    // The lookup adds an entry when the key has none, which is why it can be written to in an
    // empty record.
    game::GetTileData(record.WorldData, SecondTile).CollectedItems.push_back(Delivered("Stone", 4));
    // The town hall costs 5 wood.
    for (const char* key : {"FirstTownHall", "Gone Building"}) {
        game::BuildingConstructionData& building = game::GetBuildingData(record.WorldData, key);
        // Two of the five wood: enough to show progress, too little to finish the building.
        building.CollectedItems.push_back(Delivered("Wood", 2));
        building.State = game::BuildingState::Ready;
    }
    Start(record);

    EXPECT_TRUE(Tile(FirstTile).IsCompleted());
    EXPECT_TRUE(Walkable(FirstTile)) << "a finished tile is floor from the first frame";
    EXPECT_TRUE(Tile(FirstTile).TileMeshes().front()->GetGameObject().ActiveInHierarchy());
    ASSERT_NE(Tile(SecondTile).Construction(), nullptr) << "its site stands again";
    // The four stones paid earlier still count after the restart.
    EXPECT_EQ(game::FindTileData(Saved(), SecondTile)->CollectedItems[0].Count, 4);

    game::BuildingController* hall = World().FindBuilding("FirstTownHall");
    ASSERT_NE(hall, nullptr);
    game::BuildingConstructionController* site = hall->Construction();
    ASSERT_NE(site, nullptr);
    const auto& parts = *site->GetGameObject().GetComponent<game::PartController>();
    // With a price of 5 and 5 pieces, each wood delivered shows one piece, so 2 are active after
    // the first frame.
    EXPECT_EQ(parts.ActivePartCount(), 2) << "2 of 5 delivered shows 2 of the 5 pieces, without animation";
    EXPECT_EQ(site->GetGameObject().GetComponentInChildren<game::ConstructionEquipmentObject>(), nullptr)
        << "a site already begun has no scaffold to shed";

    // Nothing the islands do not know is dropped from the record.
    EXPECT_NE(std::find(Saved().CompletedTileList.begin(), Saved().CompletedTileList.end(), "Old Island/Tile 9,9"),
              Saved().CompletedTileList.end());
    EXPECT_NE(game::FindBuildingData(Saved(), "Gone Building"), nullptr);
}

TEST_F(SavedWorld, ATileFinishedByDeliveriesBecomesFloorRebuildingOnlyWhereItLiesAndOffersTheNext) {
    // An empty record, as for a new game.
    Start({});
    // The sites made at start-up listen to their receivers from their first frame on.
    Run(0.1f);
    game::TileController& tile = Tile(FirstTile);
    ASSERT_NE(tile.Construction(), nullptr) << "offered by the fixed tile beside it";
    EXPECT_EQ(Tile(SecondTile).Construction(), nullptr) << "not offered yet";
    auto& receiver = *tile.Construction()->GetGameObject().GetComponentInChildren<game::ItemReceiver>();
    const game::ItemType& wood = *design->GetItemList().GetItem("Wood");
    // Start and end are reported for the full amount at once, as one delivery with neither a giver
    // nor a callback object. The site is paid in full when the end arrives.
    receiver.OnReceiveStart(nullptr, wood, tile.RequiredItems()[0].Count, nullptr);
    receiver.OnReceiveEnd(nullptr, wood, tile.RequiredItems()[0].Count, nullptr);
    // Leaves time for the site to finish and for the navigation mesh to be rebuilt before anything
    // is checked.
    Run(3.0f);

    EXPECT_TRUE(tile.IsCompleted());
    EXPECT_TRUE(Walkable(FirstTile));
    const auto* surface = tile.GetGameObject().GetComponentInParent<engine::NavMeshSurface>();
    // The lower bound shows that a rebuild took place, the upper one that the island was not
    // rebuilt as a whole.
    EXPECT_GT(surface->RebuiltTileCount(), 0);
    EXPECT_LE(surface->RebuiltTileCount(), 9) << "only the navigation tiles under the finished tile";
    EXPECT_NE(Tile(SecondTile).Construction(), nullptr) << "the tile it offers is offered now";
    EXPECT_TRUE(game::IsTileCompleted(Saved(), FirstTile));

    // The relaunch on what was saved walks the same floor round the same obstacles.
    const std::string walkedBefore = FloorMap();
    // Loading the scene anew saves the old one's record on its way out and starts from it.
    ASSERT_TRUE(runtime.Scenes().LoadScene(content::GameSceneName));
    // `tile`, `receiver` and `surface` belong to the scene that was just replaced, so from here on
    // the tile is looked up again by its key.
    runtime.Step(Frame);
    EXPECT_TRUE(Tile(FirstTile).IsCompleted());
    EXPECT_EQ(FloorMap(), walkedBefore);
}

TEST_F(SavedWorld, EachDockIsFoundByItsKeySoTheBoatMissionPointsAtTheJettysStopPoint) {
    Start({});
    for (const std::string key : {"FirstDock", "SecondDock"}) {
        // Building returns whatever is registered under the key, docks included, whereas
        // FindBuilding gives null for a dock, as checked after the loop.
        const auto* dock = dynamic_cast<game::DockController*>(World().Building(key));
        ASSERT_NE(dock, nullptr) << key << " is registered under its key";
        EXPECT_EQ(dock->GetGameObject().Name(), "Dock " + key);
    }
    EXPECT_EQ(World().FindBuilding("FirstDock"), nullptr) << "a dock is no building to construct";

    game::GetOnTheBoatMission mission;
    mission.dockKey = "FirstDock";
    // The mission looks for its dock by `dockKey`, so the key is set first, and the focus object
    // is asked for while the mission is running.
    mission.BeginMission();
    const auto& dock = dynamic_cast<game::DockController&>(*World().Building("FirstDock"));
    // Inactive objects are searched too, so the stop point is found whether or not it is showing
    // at this moment.
    const auto* point = dock.GetGameObject().GetComponentInChildren<game::StopPoint>(true);
    ASSERT_NE(point, nullptr);
    EXPECT_EQ(mission.GetFocusObject(), &point->GetTransform());
    mission.EndMission();
}

// Every tile of every island built, every building site out and the barriers paid for (or not).
class BuiltWorld : public SavedWorld {
protected:
    // With (true, false) barriers are complete and the other buildings are open sites; with (true,
    // true) everything is complete. A building that is not complete is recorded as Ready, so that
    // its construction site stands.
    void StartBuilt(bool barriersPaid, bool buildingsFinished = false) {
        game::GameData record;
        for (const content::IslandDesign& island : design->Islands()) {
            for (const content::TileDesign& tile : island.Tiles) {
                record.WorldData.CompletedTileList.push_back(tile.Key);
            }
            for (const content::BuildingDesign& building : island.Buildings) {
                const bool barrier = building.Kind == content::BuildingKind::Barrier;
                if ((barrier && barriersPaid) || (!barrier && buildingsFinished)) {
                    record.WorldData.CompletedBuildingList.push_back(building.Key);
                } else {
                    game::GetBuildingData(record.WorldData, building.Key).State = game::BuildingState::Ready;
                }
            }
        }
        Start(record);
        // Half a second for sites and stop points to appear and for the navigation mesh to take in
        // what stands on it.
        Run(0.5f);
    }

    [[nodiscard]] static std::vector<game::StopPoint*> StopPoints(const game::IslandController& island) {
        std::vector<game::StopPoint*> points;
        // Only active points are collected, so a point hidden in the building's present state is
        // neither walked to nor measured.
        island.GetGameObject().GetComponentsInChildren(points, false);
        return points;
    }
};

TEST_F(BuiltWorld, EveryStopPointCanBeWalkedIntoFromItsIslandsSpawnOnceTheBarriersArePaid) {
    StartBuilt(true);
    for (const engine::Ref<game::IslandController>& island : World().Islands) {
        // An island without stop points would make the loop below pass without testing anything.
        EXPECT_FALSE(StopPoints(*island).empty());
        for (const game::StopPoint* point : StopPoints(*island)) {
            EXPECT_TRUE(CanWalkInto(*island, *point))
                << island->IslandName << ": stop point under " << point->GetTransform().Parent()->GetGameObject().Name();
        }
    }
}

// Finished, the buildings show their own points (to feed, take, sell, open a window): each can be
// walked into, and no two overlap, or a character resting on one would be taken by the other.
TEST_F(BuiltWorld, EveryPointOfTheFinishedBuildingsCanBeWalkedIntoAndNoTwoOverlap) {
    StartBuilt(true, true);
    for (const engine::Ref<game::IslandController>& island : World().Islands) {
        const std::vector<game::StopPoint*> points = StopPoints(*island);
        for (std::size_t i = 0; i < points.size(); ++i) {
            // The point's grandparent is used for the name in the failure messages, so every point
            // here must lie at least two levels below the root.
            const std::string name = points[i]->GetTransform().Parent()->Parent()->GetGameObject().Name();
            EXPECT_TRUE(CanWalkInto(*island, *points[i])) << island->IslandName << ": a point of " << name;
            // Starting at i + 1 takes each pair once: three points give 0-1, 0-2 and 1-2, and no
            // point is compared with itself.
            for (std::size_t j = i + 1; j < points.size(); ++j) {
                // Two rings of equal radius overlap when their centres are closer than twice that
                // radius; rings that just touch are allowed. Height is left out, as the characters
                // stand on the floor.
                EXPECT_GE(engine::HorizontalDistance(points[i]->GetTransform().Position(), points[j]->GetTransform().Position()),
                          2.0f * content::StopPointRadius)
                    << island->IslandName << ": a point of " << name << " and one of "
                    << points[j]->GetTransform().Parent()->Parent()->GetGameObject().Name();
            }
        }
    }
}

// The dock's tile is reached past the barrier: while it stands, the tile's plot cannot be walked to.
class DockTile : public SavedWorld, public testing::WithParamInterface<bool> {};

TEST_P(DockTile, IsReachedOnlyOnceTheFirstIslandsBarrierIsPaid) {
    const bool paid = GetParam();
    const std::string dockTile = "First Island/Tile 3,-3";
    game::GameData record;
    for (const content::TileDesign& tile : design->Islands().front().Tiles) {
        // Every other tile of the first island is floor. The dock's tile gets an open record
        // instead, so that its site stands, and tile 3,-2 stays unbuilt so that it does not count
        // as finished floor.
        if (tile.Key != dockTile && tile.Key != "First Island/Tile 3,-2") {
            record.WorldData.CompletedTileList.push_back(tile.Key);
        }
    }
    (void)game::GetTileData(record.WorldData, dockTile);
    if (paid) {
        record.WorldData.CompletedBuildingList.push_back("FirstBarrier");
    } else {
        game::GetBuildingData(record.WorldData, "FirstBarrier").State = game::BuildingState::Ready;
    }
    Start(record);
    Run(0.5f);
    const auto* site = Tile(dockTile).Construction();
    // The site must stand in both runs; without it there would be no plot to walk to.
    ASSERT_NE(site, nullptr);
    const auto* point = site->GetGameObject().GetComponentInChildren<game::StopPoint>();
    ASSERT_NE(point, nullptr);
    // Compared with `paid` so that one line covers both runs: a complete path is required after
    // payment and forbidden before it.
    EXPECT_EQ(CanWalkInto(*World().Islands.front(), *point), paid);
    if (!paid) {
        // Looked up only in the unpaid run, where the record leaves the barrier as a site still to
        // be paid for.
        const auto* barrier = World().FindBuilding("FirstBarrier")->Construction();
        ASSERT_NE(barrier, nullptr);
        // This also guards the check above: the spawn and the floor around it work, so the dock's
        // tile is out of reach because of the barrier and not because no path can be found at all.
        EXPECT_TRUE(CanWalkInto(*World().Islands.front(), *barrier->stopPoint->GetComponent<game::StopPoint>()))
            << "the barrier is paid for from this side";
    }
}

// The lambda turns the flag into a readable test name, so a failure reads as Standing for false or
// Paid for true instead of an index.
INSTANTIATE_TEST_SUITE_P(Barrier, DockTile, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "Paid" : "Standing"; });

} // namespace
