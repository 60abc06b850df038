/*
 * Checks that navigation rebuilds are put off and merged. Build switches the component on, a later
 * request restarts the half-second wait, and the component switches itself off once the rebuild is
 * done. Simulated frames of 1/60 s drive the wait, the captured log counts the rebuilds, and
 * Walkable asks the resulting mesh whether a tile can be stood on.
 */
#include "game/map/island_navmesh_surface_builder.h"

#include <gtest/gtest.h>

#include "island_scene.h"
#include "support/test_support.h"

namespace {

using engine::Vector3;

class IslandNavmeshSurfaceBuilderTest : public map_test::IslandScene {
protected:
    IslandNavmeshSurfaceBuilderTest() { AddTile("Start", Vector3(0.0f)); }

    [[nodiscard]] int Rebuilds() const { return log.Count(engine::LogLevel::Info, {"BuildNavMesh"}); }

    test_support::LogCapture log;
    engine::GameObject& holder = scene.CreateGameObject("Builder", &island.GetTransform());
    game::IslandNavmeshSurfaceBuilder& builder = holder.AddComponent<game::IslandNavmeshSurfaceBuilder>();
};

TEST_F(IslandNavmeshSurfaceBuilderTest, StaysOffUntilAskedAndRebuildsHalfASecondLater) {
    EXPECT_FALSE(builder.IsEnabled());
    builder.Build();
    EXPECT_TRUE(builder.IsEnabled());
    // 29 frames are 0.483 s and 31 are 0.517 s, so the deadline falls clearly between the two
    // checks.
    Steps(29);
    EXPECT_EQ(Rebuilds(), 0);
    EXPECT_FALSE(Walkable(Vector3(0.0f)));
    Steps(2);
    EXPECT_EQ(Rebuilds(), 1);
    EXPECT_TRUE(Walkable(Vector3(0.0f)));
    EXPECT_FALSE(builder.IsEnabled());
}

TEST_F(IslandNavmeshSurfaceBuilderTest, ABurstOfRequestsGivesOneRebuildAfterTheLast) {
    for (int request = 0; request < 3; ++request) {
        builder.Build();
        Steps(12);  // 0.2 s
    }
    // The first request is 36 frames, or 0.6 s, old here, so a wait counted from it would already
    // have ended in a rebuild.
    EXPECT_EQ(Rebuilds(), 0);
    Steps(17);  // 0.49 s after the third request
    EXPECT_EQ(Rebuilds(), 0);
    Steps(2);
    EXPECT_EQ(Rebuilds(), 1);
    Steps(60);
    EXPECT_EQ(Rebuilds(), 1);
}

TEST_F(IslandNavmeshSurfaceBuilderTest, RebuildsOnlyTheTilesUnderWhatWasAdded) {
    builder.Build();
    Steps(31);
    ASSERT_EQ(Rebuilds(), 1);
    // Well inside the navigation tile that spans x 19.2 to 24 and z 4.8 to 9.6.
    AddTile("Added", Vector3(21.6f, 0.0f, 7.2f));
    builder.Build();
    Steps(31);
    ASSERT_EQ(Rebuilds(), 2);
    // The hexagon has radius 1, so it stays within x 20.6 to 22.6 and z 6.2 to 8.2, at least 1.4
    // from each edge of that navigation tile.
    EXPECT_EQ(surface.RebuiltTileCount(), 1);
    EXPECT_TRUE(Walkable(Vector3(21.6f, 0.0f, 7.2f)));
}

TEST_F(IslandNavmeshSurfaceBuilderTest, WithoutASurfaceAboveItLogsAndSwitchesOff) {
    auto& stray = scene.CreateGameObject("Stray").AddComponent<game::IslandNavmeshSurfaceBuilder>();
    stray.Build();
    Steps(31);
    EXPECT_TRUE(log.Has(engine::LogLevel::Error, {"NavMeshSurface", "Stray"}));
    EXPECT_FALSE(stray.IsEnabled());
}

} // namespace
