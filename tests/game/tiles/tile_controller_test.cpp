/*
 * Checks how a tile moves between hidden, under construction and finished, and what each move does
 * to its pieces, its site and the saved world data. The Init methods restore a state from saved
 * data, while SetConstructionState and EndCompleted are the moves made during play. Finished wins
 * over under construction whichever is applied first, and repeated offers have no further effect.
 * The tile's key links it to its saved records, and the current ITileWorld supplies those records.
 */
#include "game/tiles/tile_controller.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/tiles/unlockable_building.h"
#include "tile_scene.h"

namespace {

using tiles_test::Frame;
using tiles_test::TileScene;

// Stands in for a building that a finished tile makes ready.
class ReadyBuilding : public engine::Behaviour, public game::IUnlockableBuilding {
public:
    // Counts the calls instead of setting a flag, so a building readied twice would be noticed.
    int readyCalls = 0;
    void SetReady() override { ++readyCalls; }
};

// Keeps the order of TileMeshes(), so an expected vector reads piece by piece.
std::vector<bool> PiecesActive(const game::TileController& tile) {
    std::vector<bool> active;
    for (const engine::Ref<game::TileMesh>& piece : tile.TileMeshes()) {
        active.push_back(piece->GetGameObject().ActiveSelf());
    }
    return active;
}

class TileControllerTest : public testing::Test, public TileScene {};

// The island is named "Isle", which gives the first half of the key. Since the key follows the
// current names, renaming a tile or its parent also changes which saved record it matches.
TEST_F(TileControllerTest, KeyIsTheParentNameAndTheTileName) {
    game::TileController& tile = MakeTile("North", 1, 1);
    EXPECT_EQ(tile.Key(), "Isle/North");
    tile.GetGameObject().SetName("South");
    EXPECT_EQ(tile.Key(), "Isle/South") << "computed on each read";
}

// isFixed only exempts a tile from being hidden at start-up. It does not block construction, as
// the second half shows.
TEST_F(TileControllerTest, StartUpHidesOnlyTilesThatAreNotFixed) {
    game::TileController& hidden = MakeTile("Hidden", 2, 1);
    game::TileController& fixed = MakeTile("Fixed", 2, 1);
    fixed.isFixed = true;
    hidden.InitDisabledState();
    fixed.InitDisabledState();
    EXPECT_EQ(PiecesActive(hidden), (std::vector<bool>{false, false}));
    EXPECT_EQ(PiecesActive(fixed), (std::vector<bool>{true, true}));

    // A fixed tile can still be offered by the data.
    fixed.SetConstructionState();
    EXPECT_NE(fixed.Construction(), nullptr);
    EXPECT_TRUE(fixed.IsConstructionState());
}

TEST_F(TileControllerTest, OfferingTwiceMakesOneSiteAndOneRecord) {
    game::TileController& tile = MakeTile("North", 1, 5);
    tile.InitDisabledState();
    // From two neighbours, or a neighbour and a mission.
    tile.SetConstructionState();
    tile.SetConstructionState();
    // The record already exists from the first offer, so this restores a tile whose site is
    // standing. It must not add a second site either.
    tile.InitConstructionState(world.GetTileData(tile.Key()));

    // MakeTile creates constructionBody without children, so the child count equals the number of
    // sites made under it.
    EXPECT_EQ(tile.constructionBody->GetTransform().ChildCount(), 1u);
    ASSERT_EQ(world.data.TileConstructionList.size(), 1u);
    EXPECT_EQ(world.data.TileConstructionList[0].Key, "Isle/North");
    EXPECT_TRUE(tile.IsConstructionState());
    EXPECT_FALSE(tile.IsCompleted());
    const engine::Transform& site = tile.Construction()->GetGameObject().GetTransform();
    EXPECT_EQ(site.Parent(), &tile.constructionBody->GetTransform());
}

// Restoring a finished tile shows its pieces but repeats none of the effects of finishing: no
// events, no haptic, no offer to neighbours, no call to buildings.
TEST_F(TileControllerTest, RestoredFinishedTileShowsAtOnceAndStaysQuiet) {
    game::TileController& tile = MakeTile("North", 3, 5);
    game::TileController& neighbour = MakeTile("East", 1, 5);
    tile.unlockTiles = {neighbour.SelfRef<game::TileController>()};
    auto& building = scene.CreateGameObject("Mill").AddComponent<ReadyBuilding>();
    tile.unlockBuildings = {building.SelfRef<engine::Component>()};
    int events = 0;
    for (const engine::Ref<game::TileMesh>& piece : tile.TileMeshes()) {
        piece->OnCompletedBeginEvent.AddListener([&events] { ++events; });
        piece->OnCompletedEndEvent.AddListener([&events] { ++events; });
    }
    tile.InitDisabledState();
    neighbour.InitDisabledState();
    tile.InitCompletedState();
    // Three pieces growing in turn would take about 0.75 s, so one second is enough to expose an
    // animation or offer that should not have started.
    RunFor(1.0f);

    EXPECT_TRUE(tile.IsCompleted());
    EXPECT_EQ(PiecesActive(tile), (std::vector<bool>{true, true, true}));
    EXPECT_EQ(events, 0);
    EXPECT_FALSE(neighbour.IsConstructionState());
    EXPECT_EQ(building.readyCalls, 0);
    EXPECT_TRUE(haptics->Played().empty());

    // Offering a finished tile does nothing.
    tile.SetConstructionState();
    EXPECT_EQ(tile.Construction(), nullptr);
    EXPECT_TRUE(world.data.TileConstructionList.empty());
}

// The completed state has to win from both sides: it removes a site that was already restored, and
// it makes a later construction record have no effect.
TEST_F(TileControllerTest, RecordListingATileBothUnderConstructionAndFinishedRestoresItFinished) {
    game::TileController& tile = MakeTile("North", 1, 5);
    world.data.TileConstructionList.push_back({"Isle/North", {}});
    world.data.CompletedTileList.push_back("Isle/North");
    tile.InitDisabledState();
    // In the world's start-up order: construction records first, then completed keys.
    tile.InitConstructionState(world.data.TileConstructionList[0]);
    tile.InitCompletedState();
    // Reads element 0 again, which relies on InitCompletedState leaving the construction record in
    // the list.
    tile.InitConstructionState(world.data.TileConstructionList[0]);
    // RunFor(Frame) makes exactly one step: elapsed starts at 0, and after that step it equals
    // Frame, which ends the loop.
    RunFor(Frame);

    EXPECT_TRUE(tile.IsCompleted());
    EXPECT_FALSE(tile.IsConstructionState());
    EXPECT_EQ(tile.Construction(), nullptr);
    EXPECT_EQ(tile.constructionBody->GetTransform().ChildCount(), 0u) << "the restored site is gone";
    EXPECT_EQ(PiecesActive(tile), std::vector<bool>{true});
}

TEST_F(TileControllerTest, FinishingOffersNeighboursAndReadiesBuildingsInOrder) {
    game::TileController& tile = MakeTile("North", 1, 5);
    game::TileController& east = MakeTile("East", 1, 5);
    game::TileController& done = MakeTile("West", 1, 5);
    done.InitCompletedState();
    auto& building = scene.CreateGameObject("Mill").AddComponent<ReadyBuilding>();
    auto& notBuilding = scene.CreateGameObject("Rock").AddComponent<game::TileMesh>();
    // Covers three kinds of entry: a neighbour to offer, one already finished, and an empty
    // reference that has to be skipped.
    tile.unlockTiles = {east.SelfRef<game::TileController>(), done.SelfRef<game::TileController>(), {}};
    // The component that is no building comes first, so the test also shows that skipping it does
    // not stop the entries after it.
    tile.unlockBuildings = {notBuilding.SelfRef<engine::Component>(), building.SelfRef<engine::Component>()};

    // Called directly, without site, delivery or growth, to test only what follows once the last
    // piece is done.
    tile.EndCompleted();
    EXPECT_TRUE(east.IsConstructionState());
    EXPECT_EQ(done.Construction(), nullptr) << "a finished neighbour is not offered again";
    EXPECT_EQ(building.readyCalls, 1);
    ASSERT_EQ(world.data.TileConstructionList.size(), 1u);
    EXPECT_EQ(world.data.TileConstructionList[0].Key, "Isle/East");
}

// Each half removes one precondition. An offer that cannot make a site must leave the tile out of
// the construction state too, or it would count as under construction with nowhere to deliver.
TEST_F(TileControllerTest, WithoutAWorldOrATemplateNothingIsOffered) {
    game::TileController& tile = MakeTile("North", 1, 5);
    tile.constructionTemplate = {};
    tile.SetConstructionState();
    EXPECT_EQ(tile.Construction(), nullptr);
    EXPECT_FALSE(tile.IsConstructionState());

    game::TileController& other = MakeTile("East", 1, 5);
    // The current world is global state. The fixture's constructor installs a new one for the next
    // test, so it need not be put back here.
    game::ITileWorld::SetCurrent(nullptr);
    other.SetConstructionState();
    EXPECT_EQ(other.Construction(), nullptr);
    EXPECT_FALSE(other.IsConstructionState());
}

} // namespace
