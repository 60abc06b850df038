/*
 * Checks the static queries of NavMesh against small floors built through the fixture's surface.
 * SamplePosition is tried for its reach and its area mask, CalculatePath for its three outcomes:
 * complete, partial and invalid. Each test builds the mesh before it asks.
 */
#include "engine/navigation/nav_mesh.h"

#include <gtest/gtest.h>

#include "engine/navigation/navigation_scene.h"

namespace {

using engine::NavMesh;
using engine::NavMeshPathStatus;
using engine::Vector3;

class NavMeshTest : public nav_test::NavigationScene {};

TEST_F(NavMeshTest, SamplePositionFindsTheNearestPointWithinTheDistanceOnly) {
    AddFloor("Ground", Vector3(0.0f), 4.0f, 4.0f);
    surface.BuildNavMesh();

    engine::NavMeshHit hit;
    // The floor is 1 unit below the probe: a reach of 0.5 falls short, 1.5 gets there.
    EXPECT_FALSE(NavMesh::SamplePosition(Vector3(2.0f, 1.0f, 2.0f), hit, 0.5f, NavMesh::AllAreas));
    ASSERT_TRUE(NavMesh::SamplePosition(Vector3(2.0f, 1.0f, 2.0f), hit, 1.5f, NavMesh::AllAreas));
    EXPECT_TRUE(hit.Hit);
    EXPECT_NEAR(hit.Distance, engine::Distance(hit.Position, Vector3(2.0f, 1.0f, 2.0f)), 1e-4f);
    EXPECT_FALSE(NavMesh::SamplePosition(Vector3(2.0f, 1.0f, 2.0f), hit, 1.5f, 0)) << "an empty mask selects nothing";
    // The mask holds one bit per area, so an area number has to be shifted into place first.
    EXPECT_TRUE(NavMesh::SamplePosition(Vector3(2.0f, 1.0f, 2.0f), hit, 1.5f, 1 << NavMesh::WalkableArea));
}

TEST_F(NavMeshTest, CalculatePathOverOpenFloorIsOneStraightLine) {
    AddFloor("Ground", Vector3(0.0f), 10.0f, 4.0f);
    surface.BuildNavMesh();

    engine::NavMeshPath path;
    ASSERT_TRUE(NavMesh::CalculatePath(Vector3(1.0f, 0.0f, 2.0f), Vector3(9.0f, 0.0f, 2.0f), NavMesh::AllAreas, path));
    EXPECT_EQ(path.Status, NavMeshPathStatus::PathComplete);
    // With nothing to go round, the corners are just the start and the end.
    ASSERT_EQ(path.Corners.size(), 2u);
    EXPECT_NEAR(path.Corners.front().x, 1.0f, 1e-3f);
    EXPECT_NEAR(path.Corners.back().x, 9.0f, 1e-3f);
}

TEST_F(NavMeshTest, CalculatePathToFloorOutOfReachEndsAsNearAsItCan) {
    AddFloor("Here", Vector3(0.0f), 4.0f, 4.0f);
    // This piece starts at x = 6 and the first ends at x = 4, which leaves a gap of 2 units.
    AddFloor("Over the water", Vector3(6.0f, 0.0f, 0.0f), 4.0f, 4.0f);
    surface.BuildNavMesh();

    engine::NavMeshPath path;
    // A partial path also returns true, so callers must read the status to learn whether the goal
    // is reached.
    ASSERT_TRUE(NavMesh::CalculatePath(Vector3(1.0f, 0.0f, 2.0f), Vector3(8.0f, 0.0f, 2.0f), NavMesh::AllAreas, path));
    EXPECT_EQ(path.Status, NavMeshPathStatus::PathPartial);
    EXPECT_NEAR(path.Corners.back().x, 4.0f - 0.3f, 0.16f);
}

TEST_F(NavMeshTest, CalculatePathFromOffTheMeshFailsAndEmptiesThePath) {
    AddFloor("Ground", Vector3(0.0f), 4.0f, 4.0f);
    surface.BuildNavMesh();
    engine::NavMeshPath path;
    // Fills the path first, so that the failing call below has corners to clear.
    ASSERT_TRUE(NavMesh::CalculatePath(Vector3(1.0f, 0.0f, 1.0f), Vector3(3.0f, 0.0f, 3.0f), NavMesh::AllAreas, path));

    EXPECT_FALSE(NavMesh::CalculatePath(Vector3(1.0f, 0.0f, 1.0f), Vector3(3.0f, 5.0f, 3.0f), NavMesh::AllAreas, path));
    EXPECT_EQ(path.Status, NavMeshPathStatus::PathInvalid);
    EXPECT_TRUE(path.Corners.empty());
}

} // namespace
