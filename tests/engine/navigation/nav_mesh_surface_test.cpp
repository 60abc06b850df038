/*
 * Builds a navigation mesh from floor pieces and checks where a walker can then stand, how many
 * tiles each build touched and whether two surfaces connect. The tests share one order: lay or
 * change floor, call BuildNavMesh, then query. Changes to source objects show up in queries only
 * after the next build, whereas switching the surface itself off or on needs none. Expected
 * positions allow for the walker radius and for the size of a cell.
 */
#include "engine/navigation/nav_mesh_surface.h"

#include <gtest/gtest.h>

#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/navigation_scene.h"

namespace {

using engine::Vector3;

class NavMeshSurfaceTest : public nav_test::NavigationScene {
protected:
    // Four by four pieces of 2 by 2 units: 8 by 8 units from the origin.
    void LayPlane() {
        for (int x = 0; x < 4; ++x) {
            for (int z = 0; z < 4; ++z) {
                // Neighbouring pieces share edges but no vertices, so the plane also shows that
                // separate sources make one floor.
                AddFloor("Piece", Vector3(2.0f * x, 0.0f, 2.0f * z), 2.0f, 2.0f);
            }
        }
    }
};

TEST_F(NavMeshSurfaceTest, BuildsFromAPlaneOfSourceMeshesAndSamplesAPoint) {
    LayPlane();
    surface.BuildNavMesh();

    engine::NavMeshHit hit;
    // The probe hangs 1 unit above the floor, so a reach of 2 finds the point straight below it at
    // a distance of about 1.
    ASSERT_TRUE(engine::NavMesh::SamplePosition(Vector3(3.0f, 1.0f, 5.0f), hit, 2.0f, engine::NavMesh::AllAreas));
    EXPECT_NEAR(hit.Position.x, 3.0f, 1e-3f);
    EXPECT_NEAR(hit.Position.y, 0.0f, 0.01f) << "the mesh lies on the floor, not a voxel above it";
    EXPECT_NEAR(hit.Position.z, 5.0f, 1e-3f);
    EXPECT_NEAR(hit.Distance, 1.0f, 0.15f);
    EXPECT_FALSE(engine::NavMesh::SamplePosition(Vector3(20.0f, 0.0f, 20.0f), hit, 2.0f, engine::NavMesh::AllAreas));
    // The successful query above left a hit in the same object, so this shows that a failed query
    // clears the flag.
    EXPECT_FALSE(hit.Hit);
}

TEST_F(NavMeshSurfaceTest, FloorShrinksByTheWalkerRadiusAtItsEdges) {
    LayPlane();
    surface.BuildNavMesh();

    engine::NavMeshHit hit;
    ASSERT_TRUE(engine::NavMesh::SamplePosition(Vector3(-1.0f, 0.0f, 4.0f), hit, 2.0f, engine::NavMesh::AllAreas));
    // The floor's edge is at x = 0 and the walker radius moves it in to about 0.3; the tolerance
    // is just over one 0.15 cell.
    EXPECT_NEAR(hit.Position.x, 0.3f, 0.16f);
}

TEST_F(NavMeshSurfaceTest, InactiveSourceMeshesAreIgnored) {
    AddFloor("Shown", Vector3(0.0f), 4.0f, 4.0f);
    AddFloor("Hidden", Vector3(10.0f, 0.0f, 0.0f), 4.0f, 4.0f).SetActive(false);
    engine::GameObject& folder = scene.CreateGameObject("Folder", &island.GetTransform());
    // This floor is not switched off itself, only its parent is, so the build has to heed
    // inherited activity.
    AddFloor("Under hidden folder", Vector3(20.0f, 0.0f, 0.0f), 4.0f, 4.0f).GetTransform().SetParent(
        &folder.GetTransform());
    folder.SetActive(false);
    surface.BuildNavMesh();

    EXPECT_TRUE(OnMesh(Vector3(2.0f, 0.0f, 2.0f)));
    EXPECT_FALSE(OnMesh(Vector3(12.0f, 0.0f, 2.0f)));
    EXPECT_FALSE(OnMesh(Vector3(22.0f, 0.0f, 2.0f)));
}

TEST_F(NavMeshSurfaceTest, ASourceAddedUnderOneRegionRebuildsOnlyTheTilesUnderIt) {
    LayPlane();
    surface.BuildNavMesh();
    const int fullBuild = surface.RebuiltTileCount();
    // Tiles are 32 cells of 0.15 = 4.8 units; the plane and its margin reach over 3 by 3 of them.
    EXPECT_EQ(fullBuild, 9);

    surface.BuildNavMesh();
    // The count covers the latest build alone and does not add up: 9, then 0, then 1.
    EXPECT_EQ(surface.RebuiltTileCount(), 0) << "nothing changed";

    // Well inside tile (4, 1), which spans x 19.2 to 24 and z 4.8 to 9.6.
    engine::GameObject& added = AddFloor("Added", Vector3(21.0f, 0.0f, 6.6f), 1.2f, 1.2f);
    // The probe is the centre of the new piece, 21 + 0.6 and 6.6 + 0.6, and finds nothing until
    // the build runs.
    EXPECT_FALSE(OnMesh(Vector3(21.6f, 0.0f, 7.2f)));
    surface.BuildNavMesh();
    EXPECT_EQ(surface.RebuiltTileCount(), 1);
    EXPECT_TRUE(OnMesh(Vector3(21.6f, 0.0f, 7.2f)));
    EXPECT_TRUE(OnMesh(Vector3(3.0f, 0.0f, 3.0f))) << "the untouched tiles keep their floor";

    added.SetActive(false);
    surface.BuildNavMesh();
    EXPECT_EQ(surface.RebuiltTileCount(), 1);
    EXPECT_FALSE(OnMesh(Vector3(21.6f, 0.0f, 7.2f)));
}

TEST_F(NavMeshSurfaceTest, AMovedSourceRebuildsWhereItWasAndWhereItIs) {
    engine::GameObject& piece = AddFloor("Piece", Vector3(21.0f, 0.0f, 6.6f), 1.2f, 1.2f);
    surface.BuildNavMesh();
    ASSERT_TRUE(OnMesh(Vector3(21.6f, 0.0f, 7.2f)));

    // The piece now spans x 30.6 to 31.8, inside tile 6 (28.8 to 33.6). It left tile 4, so one
    // tile loses floor and one gains it, which makes two.
    piece.GetTransform().SetPosition(Vector3(30.6f, 0.0f, 6.6f));
    surface.BuildNavMesh();
    EXPECT_EQ(surface.RebuiltTileCount(), 2);
    EXPECT_FALSE(OnMesh(Vector3(21.6f, 0.0f, 7.2f)));
    EXPECT_TRUE(OnMesh(Vector3(31.2f, 0.0f, 7.2f)));
}

TEST_F(NavMeshSurfaceTest, ABlockingSourceLeavesNoFloorUnderIt) {
    AddFloor("Ground", Vector3(0.0f), 8.0f, 8.0f);
    AddFloor("Low roof", Vector3(3.0f, 0.5f, 3.0f), 2.0f, 2.0f, false);
    surface.BuildNavMesh();

    // The roof covers 3 to 5 on both axes. From its middle the open ground is at least 1 unit
    // away, so a reach of 0.5 cannot find it by mistake.
    EXPECT_FALSE(OnMesh(Vector3(4.0f, 0.0f, 4.0f), 0.5f));
    EXPECT_TRUE(OnMesh(Vector3(1.0f, 0.0f, 1.0f)));
}

TEST_F(NavMeshSurfaceTest, ASwitchedOffSurfaceTakesItsFloorOutUntilSwitchedOn) {
    AddFloor("Ground", Vector3(0.0f), 4.0f, 4.0f);
    surface.BuildNavMesh();
    ASSERT_TRUE(OnMesh(Vector3(2.0f, 0.0f, 2.0f)));

    surface.SetEnabled(false);
    EXPECT_FALSE(OnMesh(Vector3(2.0f, 0.0f, 2.0f)));
    surface.SetEnabled(true);
    EXPECT_TRUE(OnMesh(Vector3(2.0f, 0.0f, 2.0f)));
}

TEST_F(NavMeshSurfaceTest, SurfacesThatMeetJoinUp) {
    AddFloor("West", Vector3(0.0f), 4.0f, 4.0f);
    surface.BuildNavMesh();
    engine::GameObject& other = scene.CreateGameObject("Other island");
    engine::NavMeshSurface& east = other.AddComponent<engine::NavMeshSurface>();
    // AddFloor creates the piece under the first island, so it has to move to the other object
    // before the second surface builds.
    AddFloor("East", Vector3(4.0f, 0.0f, 0.0f), 4.0f, 4.0f).GetTransform().SetParent(&other.GetTransform());
    east.BuildNavMesh();

    // The path crosses the seam at x = 4. The first surface is not built again, so the second
    // build alone must make the connection.
    const engine::NavMeshPath path = PathBetween(Vector3(1.0f, 0.0f, 2.0f), Vector3(7.0f, 0.0f, 2.0f));
    EXPECT_EQ(path.Status, engine::NavMeshPathStatus::PathComplete);
}

} // namespace
