/*
 * Checks that obstacles cut holes in a navigation mesh and that the holes follow their state. The
 * fixture builds a 12 by 9 floor, and tests then add walls or posts and probe the result either by
 * path, where more than two corners means a detour, or by point. Holes are wider than the obstacle
 * by the walker's radius, 0.3 here, so expected edges add that to the shape's own size. Changes to
 * an obstacle must take effect without the surface being rebuilt.
 */
#include "engine/navigation/nav_mesh_obstacle.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "engine/navigation/navigation_scene.h"

namespace {

using engine::NavMeshObstacle;
using engine::NavMeshPath;
using engine::Vector3;

// Both ends lie at z = 3, so a wall at x = 6 reaching from z = 0 to 5 blocks the straight line
// between them.
const Vector3 West(1.0f, 0.0f, 3.0f);
const Vector3 East(11.0f, 0.0f, 3.0f);

class NavMeshObstacleTest : public nav_test::NavigationScene {
protected:
    void SetUp() override {
        // Kept so that a test can move the floor and force a rebuild.
        ground = &AddFloor("Ground", Vector3(0.0f), 12.0f, 9.0f);
        surface.BuildNavMesh();
    }

    // A wall 1 by 5 units, long along z.
    NavMeshObstacle& AddWall(const Vector3& at) {
        engine::GameObject& wall = scene.CreateGameObject("Wall");
        wall.GetTransform().SetPosition(at);
        auto& obstacle = wall.AddComponent<NavMeshObstacle>();
        obstacle.SetSize(Vector3(1.0f, 2.0f, 5.0f));
        return obstacle;
    }

    static float Northmost(const NavMeshPath& path) {
        // Starts below any real corner, so an empty path fails the comparison with the wall's edge
        // instead of passing by chance.
        float north = -1e9f;
        for (const Vector3& corner : path.Corners) {
            north = std::max(north, corner.z);
        }
        return north;
    }

    engine::GameObject* ground = nullptr;
};

TEST_F(NavMeshObstacleTest, PathGoesAroundAnObstacleAndStraightensOnceItIsOff) {
    // The baseline: on open floor a path is just its start and its end.
    ASSERT_EQ(PathBetween(West, East).Corners.size(), 2u);

    // Across the way from the south edge of the ground, open to the north.
    NavMeshObstacle& wall = AddWall(Vector3(6.0f, 0.0f, 2.5f));
    const NavMeshPath around = PathBetween(West, East);
    EXPECT_EQ(around.Status, engine::NavMeshPathStatus::PathComplete);
    EXPECT_GT(around.Corners.size(), 2u);
    // The wall reaches z = 5, and the walker keeps its radius away from it.
    EXPECT_GT(Northmost(around), 5.25f);

    // Disabling the component and deactivating its object must both fill the hole again, and
    // enabling must cut it anew.
    wall.SetEnabled(false);
    EXPECT_EQ(PathBetween(West, East).Corners.size(), 2u);
    wall.SetEnabled(true);
    EXPECT_GT(PathBetween(West, East).Corners.size(), 2u);
    wall.GetGameObject().SetActive(false);
    EXPECT_EQ(PathBetween(West, East).Corners.size(), 2u);
}

TEST_F(NavMeshObstacleTest, ACylinderCarvesARoundHoleAsWideAsItsRadiusAndTheWalkers) {
    engine::GameObject& post = scene.CreateGameObject("Post");
    post.GetTransform().SetPosition(Vector3(6.0f, 0.0f, 4.0f));
    auto& obstacle = post.AddComponent<NavMeshObstacle>();
    obstacle.SetShape(engine::NavMeshObstacleShape::Cylinder);
    obstacle.SetRadius(1.0f);

    // The hole's edge is 1.3 from the middle; OnMesh looks 0.2 around.
    EXPECT_FALSE(OnMesh(Vector3(6.0f, 0.0f, 4.95f)));
    EXPECT_FALSE(OnMesh(Vector3(6.95f, 0.0f, 4.0f)));
    EXPECT_FALSE(OnMesh(Vector3(5.05f, 0.0f, 4.0f)));
    EXPECT_TRUE(OnMesh(Vector3(6.0f, 0.0f, 5.6f)));
    EXPECT_TRUE(OnMesh(Vector3(4.4f, 0.0f, 4.0f)));
}

TEST_F(NavMeshObstacleTest, CarvingOffLeavesTheFloorWhole) {
    NavMeshObstacle& wall = AddWall(Vector3(6.0f, 0.0f, 2.5f));
    // Unlike disabling, this leaves the obstacle switched on and stops just the cutting.
    wall.SetCarving(false);
    EXPECT_EQ(PathBetween(West, East).Corners.size(), 2u);
    wall.SetCarving(true);
    EXPECT_GT(PathBetween(West, East).Corners.size(), 2u);
}

TEST_F(NavMeshObstacleTest, KeepsCarvingTilesThatAreRebuiltOrBuiltAfterIt) {
    AddWall(Vector3(6.0f, 0.0f, 2.5f));
    ASSERT_GT(PathBetween(West, East).Corners.size(), 2u);

    // Moving the ground rebuilds every tile under the wall.
    ground->GetTransform().SetPosition(Vector3(0.0f, 0.0f, 0.01f));
    surface.BuildNavMesh();
    // Without rebuilt tiles the next check would pass on the old hole and prove nothing.
    ASSERT_GT(surface.RebuiltTileCount(), 0);
    EXPECT_GT(PathBetween(West, East).Corners.size(), 2u);

    engine::GameObject& later = scene.CreateGameObject("Later island");
    later.GetTransform().SetPosition(Vector3(30.0f, 0.0f, 0.0f));
    // This wall exists before the mesh under it does, so the build that follows has to take it
    // into account.
    AddWall(Vector3(36.0f, 0.0f, 2.5f));
    auto& laterSurface = later.AddComponent<engine::NavMeshSurface>();
    AddFloor("Later ground", Vector3(30.0f, 0.0f, 0.0f), 12.0f, 9.0f).GetTransform().SetParent(&later.GetTransform());
    laterSurface.BuildNavMesh();
    // Shifted by 30, the layout repeats the first one: from x = 31 to 41 with the wall at 36.
    EXPECT_GT(PathBetween(West + Vector3(30.0f, 0.0f, 0.0f), East + Vector3(30.0f, 0.0f, 0.0f)).Corners.size(), 2u);
}

TEST_F(NavMeshObstacleTest, FollowsItsObjectWhenItMoves) {
    NavMeshObstacle& wall = AddWall(Vector3(6.0f, 0.0f, 3.0f));
    runtime.Step(nav_test::Frame);
    ASSERT_FALSE(OnMesh(Vector3(6.0f, 0.0f, 3.0f)));

    wall.GetTransform().SetPosition(Vector3(3.0f, 0.0f, 3.0f));
    runtime.Step(nav_test::Frame);
    // The old hole has to close as well as the new one open, or moving obstacles would leave gaps
    // behind them.
    EXPECT_TRUE(OnMesh(Vector3(6.0f, 0.0f, 3.0f)));
    EXPECT_FALSE(OnMesh(Vector3(3.0f, 0.0f, 3.0f)));
}

TEST_F(NavMeshObstacleTest, ALongWallTurnedSquareToTheAxesIsCarvedAllAlong) {
    // The wider floor spans x from -6 to 18 and z from -6 to 15, leaving mesh on all sides of the
    // long wall.
    AddFloor("Wide ground", Vector3(-6.0f, 0.0f, -6.0f), 24.0f, 21.0f);
    surface.BuildNavMesh();
    NavMeshObstacle& wall = AddWall(Vector3(6.0f, 0.0f, 7.2f));
    wall.SetSize(Vector3(1.0f, 2.0f, 11.0f));
    // Turned by 90 degrees, the 11-unit length lies along x, covering 0.5 to 11.5, and the wall is
    // 1 deep around z = 7.2.
    wall.GetTransform().SetEulerAngles(Vector3(0.0f, 90.0f, 0.0f));
    runtime.Step(nav_test::Frame);

    // Samples the whole length, so a hole cut for just part of the wall is caught; 0.5 is exact in
    // floating point, so x = 11 is tested too.
    for (float x = 1.0f; x <= 11.0f; x += 0.5f) {
        EXPECT_FALSE(OnMesh(Vector3(x, 0.0f, 7.2f))) << "at x = " << x;
    }
    // 1.5 from the wall's middle line, less the 0.2 search, is 1.3, clear of the hole's edge at
    // 0.5 + 0.3 = 0.8.
    EXPECT_TRUE(OnMesh(Vector3(6.0f, 0.0f, 5.7f)));
    EXPECT_TRUE(OnMesh(Vector3(6.0f, 0.0f, 8.7f)));
}

TEST_F(NavMeshObstacleTest, ATurnedBoxCarvesAlongItsTurnedLength) {
    NavMeshObstacle& wall = AddWall(Vector3(6.0f, 0.0f, 4.0f));
    wall.GetTransform().SetEulerAngles(Vector3(0.0f, 40.0f, 0.0f));
    runtime.Step(nav_test::Frame);

    // Probes use the object's own axes, since the box's length runs along its forward direction
    // whatever the angle.
    const engine::Transform& turned = wall.GetTransform();
    const Vector3 middle = turned.Position();
    // Half a length of 2.5 and the walker's radius lie each way along the turned length.
    EXPECT_FALSE(OnMesh(middle + 2.3f * turned.Forward()));
    // 2.3 plus the 0.2 search is 2.5, inside the hole's reach of 2.5 + 0.3 = 2.8.
    EXPECT_FALSE(OnMesh(middle - 2.3f * turned.Forward()));
    // Sideways the hole ends at 0.8, so mesh 1.5 away shows that the cut is narrow and not a
    // square around the turned box.
    EXPECT_TRUE(OnMesh(middle + 1.5f * turned.Right()));
    EXPECT_TRUE(OnMesh(middle - 1.5f * turned.Right()));
}

} // namespace
