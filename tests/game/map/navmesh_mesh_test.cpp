/*
 * Checks that a tile given a NavmeshMesh goes inactive at once and so leaves no walkable ground
 * when the island's mesh is built.
 */
#include "game/map/navmesh_mesh.h"

#include <gtest/gtest.h>

#include "game/map/island_nav_mesh.h"
#include "island_scene.h"

namespace {

using NavmeshMeshTest = map_test::IslandScene;

TEST_F(NavmeshMeshTest, SwitchesItsAuxiliaryMeshOffSoItIsNeverWalked) {
    engine::GameObject& ramp = AddTile("Ramp", engine::Vector3(0.0f));
    ramp.AddComponent<game::NavmeshMesh>();
    EXPECT_FALSE(ramp.ActiveSelf());
    game::BuildIslandNavMesh(surface);
    EXPECT_FALSE(Walkable(engine::Vector3(0.0f)));
}

} // namespace
