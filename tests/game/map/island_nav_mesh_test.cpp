/*
 * Builds a navigation mesh from the tiles drawn in a scene and asks at chosen points whether there
 * is floor. BuildIslandNavMesh returns how many navigation tiles it rebuilt, and a later call
 * redoes just the changed ones. Edits to the scene need a new build before Walkable is asked
 * again.
 */
#include "game/map/island_nav_mesh.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/navigation/nav_mesh_source_mesh.h"
#include "island_scene.h"

namespace {

using engine::Vector3;

class IslandNavMeshTest : public map_test::IslandScene {
protected:
    // Three by three tiles around the origin.
    void LayTiles() {
        for (int x = -1; x <= 1; ++x) {
            for (int z = -1; z <= 1; ++z) {
                // The centres run from -1.5 to 1.5 in x and from -1.73 to 1.73 in z.
                AddTile("Tile", Vector3(1.5f * static_cast<float>(x), 0.0f, 1.73f * static_cast<float>(z)));
            }
        }
    }
};

TEST_F(IslandNavMeshTest, TheTopsOfDrawnTilesBecomeFloor) {
    LayTiles();
    EXPECT_GT(game::BuildIslandNavMesh(surface), 0);
    EXPECT_TRUE(Walkable(Vector3(0.0f)));
    EXPECT_TRUE(Walkable(Vector3(1.5f, 0.0f, 1.73f)));
    EXPECT_FALSE(Walkable(Vector3(8.0f, 0.0f, 0.0f)));
}

TEST_F(IslandNavMeshTest, ATileAddedRebuildsOnlyTheTilesUnderIt) {
    LayTiles();
    const int fullBuild = game::BuildIslandNavMesh(surface);
    EXPECT_EQ(game::BuildIslandNavMesh(surface), 0) << "nothing changed, nothing copied again";

    // Well inside the navigation tile that spans x 19.2 to 24 and z 4.8 to 9.6.
    AddTile("Added", Vector3(21.6f, 0.0f, 7.2f));
    EXPECT_EQ(game::BuildIslandNavMesh(surface), 1);
    // Shows that a full build covers more than one navigation tile, so the 1 above was a partial
    // rebuild.
    EXPECT_LT(1, fullBuild);
    EXPECT_TRUE(Walkable(Vector3(21.6f, 0.0f, 7.2f)));
    EXPECT_TRUE(Walkable(Vector3(0.0f))) << "the untouched tiles keep their floor";
}

TEST_F(IslandNavMeshTest, MeshesNotDrawnAreNotFloor) {
    engine::GameObject& hidden = AddTile("Hidden", Vector3(0.0f));
    // Two ways of not being drawn: here the renderer is off on an active object, below the whole
    // object is inactive.
    hidden.GetComponent<engine::MeshRenderer>()->SetEnabled(false);
    AddTile("Switched off", Vector3(10.0f, 0.0f, 0.0f)).SetActive(false);
    game::BuildIslandNavMesh(surface);
    EXPECT_FALSE(Walkable(Vector3(0.0f)));
    EXPECT_FALSE(Walkable(Vector3(10.0f, 0.0f, 0.0f)));

    hidden.GetComponent<engine::MeshRenderer>()->SetEnabled(true);
    // Switching a renderer back on must count as a change, or this build would leave the hole.
    game::BuildIslandNavMesh(surface);
    EXPECT_TRUE(Walkable(Vector3(0.0f)));
}

TEST_F(IslandNavMeshTest, AnAuthoredSourceIsKeptInsteadOfTheDrawnMesh) {
    engine::GameObject& rock = AddTile("Rock", Vector3(0.0f));
    // Marked as not walkable so that the result tells the two apart: the drawn mesh would have
    // given floor here.
    rock.AddComponent<engine::NavMeshSourceMesh>().SetWalkable(false);
    game::BuildIslandNavMesh(surface);
    std::vector<engine::NavMeshSourceMesh*> sources;
    rock.GetComponents(sources);
    // The build has not added a second source beside the authored one.
    EXPECT_EQ(sources.size(), 1u);
    EXPECT_FALSE(Walkable(Vector3(0.0f)));
}

} // namespace
