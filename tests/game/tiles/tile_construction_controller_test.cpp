/*
 * Checks what happens from the moment a tile's last required item lands until its construction
 * site disappears. Tiles are offered or restored, items are handed in through Deliver, and the
 * runtime is stepped frame by frame while the tests read the saved world data, haptics, sounds and
 * piece events. Completion itself runs inside the landing call, whereas growth, the offer to
 * neighbours and the site's removal need further steps. A site has to exist before Deliver is
 * called, because that helper reaches the receiver through the tile's Construction().
 */
#include "game/tiles/tile_construction_controller.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/audio_system.h"
#include "engine/audio/silent_audio_backend.h"
#include "engine/core/object.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/nav_mesh_source_mesh.h"
#include "engine/navigation/nav_mesh_surface.h"
#include "tile_scene.h"

namespace {

using tiles_test::Frame;
using tiles_test::TileScene;

// The fixture adds an ordered text log to the shared scene. Listener lines and the polled
// "offered" line go into the same vector, so one comparison proves the order of events across
// pieces and neighbour.
class TileConstructionTest : public testing::Test, public TileScene {
protected:
    // Logs "begin <piece>", "end <piece>" and "offered" with the frame they happened in.
    void Watch(game::TileController& tile, game::TileController& neighbour) {
        // Each listener captures its own copy of the piece name, so the logged text does not
        // depend on the loop variable or on a later rename.
        for (const engine::Ref<game::TileMesh>& piece : tile.TileMeshes()) {
            const std::string name = piece->GetGameObject().Name();
            piece->OnCompletedBeginEvent.AddListener([this, name] { log.push_back("begin " + name); });
            piece->OnCompletedEndEvent.AddListener([this, name] { log.push_back("end " + name); });
        }
        // The neighbour is polled in SecondsUntil instead of being listened to, so its "offered"
        // line can only appear while that method is stepping.
        watchedNeighbour = &neighbour;
    }

    // Steps until `line` is logged (or a time limit passes) and returns the seconds it took.
    float SecondsUntil(const std::string& line) {
        // Returns zero without stepping if the line is already in the log. On a timeout it returns
        // about ten seconds, which makes the EXPECT_NEAR checks of the callers fail instead of
        // hanging the run.
        float elapsed = 0.0f;
        while (!Logged(line) && elapsed < 10.0f) {
            runtime.Step(Frame);
            elapsed += Frame;
            // Runs after the step, so events raised in the same frame come before "offered" in the
            // log. The Logged check keeps it to one entry, although the neighbour stays under
            // construction in later frames.
            if (watchedNeighbour != nullptr && watchedNeighbour->IsConstructionState() && !Logged("offered")) {
                log.push_back("offered");
            }
        }
        return elapsed;
    }

    [[nodiscard]] bool Logged(const std::string& line) const {
        return std::find(log.begin(), log.end(), line) != log.end();
    }

    std::vector<std::string> log;
    game::TileController* watchedNeighbour = nullptr;
};

TEST_F(TileConstructionTest, ThreePiecesGrowOneAfterAnotherThenNeighboursAreOfferedAndTheSiteGoes) {
    game::TileController& tile = MakeTile("North", 3, 4);
    game::TileController& neighbour = MakeTile("East", 1, 4);
    tile.unlockTiles = {neighbour.SelfRef<game::TileController>()};
    Watch(tile, neighbour);
    tile.InitDisabledState();
    neighbour.InitDisabledState();
    tile.SetConstructionState();
    runtime.Step(Frame);
    // Site and body are fetched while the tile is still under construction, so the later checks
    // need not go through Construction() once the tile is complete.
    engine::GameObject& site = tile.Construction()->GetGameObject();
    engine::GameObject& body = *tile.Construction()->body;

    // Four units meet the whole cost in a single flight. No frame is stepped before the checks
    // that follow, so they cover what completion does synchronously: state, saved lists, haptic,
    // hidden body and visible pieces.
    Deliver(tile, a, 4);
    EXPECT_TRUE(tile.IsCompleted());
    EXPECT_FALSE(tile.IsConstructionState());
    EXPECT_EQ(world.data.CompletedTileList, std::vector<std::string>{"Isle/North"});
    EXPECT_TRUE(world.data.TileConstructionList.empty());
    EXPECT_EQ(haptics->Played(), std::vector<engine::HapticPattern>{engine::HapticPattern::Success});
    EXPECT_FALSE(body.ActiveSelf());
    // All three begin events fire together at completion, even though the pieces then grow in
    // turn. A begin event therefore does not mark the start of that piece's own growth.
    EXPECT_EQ(log, (std::vector<std::string>{"begin Piece0", "begin Piece1", "begin Piece2"}));
    for (const engine::Ref<game::TileMesh>& piece : tile.TileMeshes()) {
        EXPECT_TRUE(piece->GetGameObject().ActiveSelf());
    }

    // Each piece takes its own quarter second, in array order; the neighbour waits for the last one.
    const float growth = game::TileConstructionController::GrowSeconds;
    // Each call starts counting where the previous one stopped, so it measures one piece alone. A
    // quarter second is 15 frames of 1/60 s, and the tolerance allows two frames either way.
    EXPECT_NEAR(SecondsUntil("end Piece0"), growth, 2 * Frame);
    EXPECT_NEAR(SecondsUntil("end Piece1"), growth, 2 * Frame);
    EXPECT_FALSE(Logged("offered"));
    EXPECT_NEAR(SecondsUntil("end Piece2"), growth, 2 * Frame);
    // May take no steps at all, since "offered" can be logged in the same step as the last piece's
    // end.
    SecondsUntil("offered");
    EXPECT_EQ(log, (std::vector<std::string>{"begin Piece0", "begin Piece1", "begin Piece2", "end Piece0",
                                             "end Piece1", "end Piece2", "offered"}));
    for (const engine::Ref<game::TileMesh>& piece : tile.TileMeshes()) {
        EXPECT_FLOAT_EQ(piece->GetGameObject().GetTransform().LocalScale().x, 1.0f);
    }
    // The sound once per piece, as each starts to grow.
    const auto& backend =
        dynamic_cast<const engine::SilentAudioBackend&>(runtime.Service<engine::AudioSystem>().Backend());
    // Stops the test here on a wrong count, because the loop below indexes up to element 2.
    ASSERT_EQ(backend.Played().size(), 3u);
    // Starts at 1 because it compares each sound with the one before: three sounds give two
    // intervals, each one growth long.
    for (std::size_t index = 1; index < 3; ++index) {
        EXPECT_EQ(backend.Played()[index].clipName, "grow");
        EXPECT_NEAR(backend.Played()[index].time - backend.Played()[index - 1].time, growth, 2 * Frame);
    }

    // The site stays a little, then goes.
    const engine::Ref<engine::GameObject> siteRef = site.SelfRef();
    RunFor(game::TileConstructionController::RemoveDelaySeconds - 0.1f);
    // The reference turns false once the object is destroyed, so the removal can be observed
    // without touching the site itself. The two runs bracket the delay, ending about 0.1 s before
    // it and 0.1 s after it.
    EXPECT_TRUE(siteRef);
    RunFor(0.2f);
    EXPECT_FALSE(siteRef);
}

// Repeats the completion in three ways: a late flight, a direct call on the site and a direct call
// on the tile. None of them may raise events, play haptics or write records a second time.
TEST_F(TileConstructionTest, CompletesOnceWhateverLandsOrCallsAfterwards) {
    game::TileController& tile = MakeTile("North", 2, 3);
    int begins = 0;
    int grown = 0;
    tile.TileMeshes()[0]->OnCompletedBeginEvent.AddListener([&begins] { ++begins; });
    tile.TileMeshes()[0]->OnCompletedEndEvent.AddListener([&grown] { ++grown; });
    tile.SetConstructionState();
    runtime.Step(Frame);
    game::TileConstructionController& site = *tile.Construction();

    Deliver(tile, a, 3);
    // No frame passes after completion, so the site and its receiver still exist and can take this
    // surplus flight.
    Deliver(tile, a, 2);
    site.Completed();
    tile.BeginCompleted();
    // Two pieces need about half a second to grow, so one second leaves room for an unwanted
    // second growth to show up in the counters.
    RunFor(1.0f);
    EXPECT_EQ(begins, 1);
    EXPECT_EQ(grown, 1) << "the pieces grow once";
    EXPECT_EQ(haptics->Played().size(), 1u);
    EXPECT_EQ(world.data.CompletedTileList, std::vector<std::string>{"Isle/North"});
    EXPECT_TRUE(world.data.TileConstructionList.empty()) << "late flights make no new record";
}

TEST_F(TileConstructionTest, HalfBuiltTileResumesFromItsSavedRecord) {
    game::TileController& tile = MakeTile("North", 1, 10);
    // The key has to match what the tile computes, parent name, slash and tile name, or the saved
    // progress would not be found for it.
    world.data.TileConstructionList.push_back({"Isle/North", {{a, 7}}});
    tile.InitDisabledState();
    tile.InitConstructionState(world.data.TileConstructionList[0]);
    runtime.Step(Frame);

    auto* requirement = tile.Construction()->GetGameObject().GetComponent<game::TileItemRequirementController>();
    const std::vector<game::ItemInfo>& wanted = requirement->GetRequiredItems();
    ASSERT_EQ(wanted.size(), 1u);
    // Ten needed less the seven already recorded leaves three, which is also exactly what the
    // delivery below has to bring.
    EXPECT_EQ(wanted[0].Count, 3);
    EXPECT_FALSE(tile.IsCompleted());
    EXPECT_FALSE(tile.TileMeshes()[0]->GetGameObject().ActiveSelf()) << "still hidden under its site";

    Deliver(tile, a, 3);
    EXPECT_TRUE(tile.IsCompleted());
}

// With five of five units recorded, InitConstructionState has to complete the tile itself. Neither
// Deliver nor a step comes before the first checks, so nothing else could have done it.
TEST_F(TileConstructionTest, RestoredRecordHoldingEverythingFinishesAtSetUp) {
    // Saved after the last unit took off and before it landed: no flight will ever come.
    game::TileController& tile = MakeTile("North", 1, 5);
    game::TileController& neighbour = MakeTile("East", 1, 5);
    tile.unlockTiles = {neighbour.SelfRef<game::TileController>()};
    world.data.TileConstructionList.push_back({"Isle/North", {{a, 5}}});
    tile.InitDisabledState();
    tile.InitConstructionState(world.data.TileConstructionList[0]);

    EXPECT_TRUE(tile.IsCompleted());
    EXPECT_FALSE(tile.IsConstructionState()) << "set-up must not undo the completion";
    EXPECT_EQ(world.data.CompletedTileList, std::vector<std::string>{"Isle/North"});
    // One piece grows in a quarter second, so a full second also covers the offer to the neighbour
    // that follows. Unlike a tile restored as finished, this one still passes its completion on.
    RunFor(1.0f);
    EXPECT_TRUE(neighbour.IsConstructionState());
}

TEST_F(TileConstructionTest, FinishedTileBecomesWalkableAtOnce) {
    auto& surface = island.AddComponent<engine::NavMeshSurface>();
    game::TileController& tile = MakeTile("North", 1, 1);
    // A 4 by 4 floor from the tile's corner.
    tile.TileMeshes()[0]->GetGameObject().AddComponent<engine::NavMeshSourceMesh>(
        std::vector<engine::Vector3>{{0, 0, 0}, {0, 0, 4}, {4, 0, 4}, {4, 0, 0}}, std::vector<int>{0, 1, 2, 0, 2, 3});
    // Has to come before the bake: a floor still visible at that point would be built into the
    // mesh and the first check would fail.
    tile.InitDisabledState();
    surface.BuildNavMesh();
    // Samples the middle of the 4 by 4 floor with a search distance of 0.2, and queries the mesh
    // anew on each call, so the same lambda serves before and after completion.
    const auto walkable = [] {
        engine::NavMeshHit hit;
        return engine::NavMesh::SamplePosition({2.0f, 0.0f, 2.0f}, hit, 0.2f, engine::NavMesh::AllAreas);
    };
    EXPECT_FALSE(walkable()) << "a hidden tile is no floor";

    tile.SetConstructionState();
    runtime.Step(Frame);
    Deliver(tile, a, 1);
    // The test does not call BuildNavMesh again, so the floor can only become walkable through the
    // completion of the tile.
    RunFor(game::TileConstructionController::GrowSeconds + 0.1f);
    EXPECT_TRUE(walkable());
}

TEST_F(TileConstructionTest, TileRemovedWhileGrowingEndsTheGrowthQuietly) {
    game::TileController& tile = MakeTile("North", 2, 1);
    game::TileController& neighbour = MakeTile("East", 1, 1);
    tile.unlockTiles = {neighbour.SelfRef<game::TileController>()};
    tile.SetConstructionState();
    runtime.Step(Frame);
    Deliver(tile, a, 1);
    // The site is under the tile, so it goes with it, growth and all.
    engine::Object::Destroy(tile.GetGameObject());
    // Far longer than the half second two pieces need, so a growth that outlived its tile would
    // have offered the neighbour by now.
    RunFor(3.0f);
    EXPECT_FALSE(neighbour.IsConstructionState());
}

} // namespace
