/*
 * Checks the scene that is built from the island designs: tiles, harvestable pieces, the player,
 * the camera, the light, the sea, the joystick and the walkable floor. The tests take the scene as
 * the fixture leaves it and run no further frames. They reach objects by name or through shared
 * instances such as WorldController and GameCamera, and compare them with the design data and the
 * model constants, so most edits to the islands need no change here.
 */
#include "content/island_builder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/blob_shadow.h"
#include "content/first_island_scene.h"
#include "content/low_poly_models.h"
#include "content/view_event_camera.h"
#include "content/water_surface.h"
#include "engine/core/game_object.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/light.h"
#include "engine/graphics/mesh_filter.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/ui/canvas_registry.h"
#include "framework/joystick/joystick.h"
#include "game/camera/game_camera.h"
#include "game/items/main_character_bag_controller.h"
#include "game/tiles/part_controller.h"
#include "game/tiles/tile_controller.h"
#include "game/world/world_controller.h"

namespace {

using IslandBuilder = island_test::FirstIslandScene;

// Each designed key must lead to a built tile, and the equal totals then rule out tiles that no
// design asked for. The tiles of all islands are counted, not just those of the current one.
TEST_F(IslandBuilder, LaysEveryTileOfEveryIslandUnderTheIslandsName) {
    std::size_t tiles = 0;
    for (const content::IslandDesign& island : design->Islands()) {
        tiles += island.Tiles.size();
        for (const content::TileDesign& tile : island.Tiles) {
            game::IWorldTile* built = game::WorldController::Instance()->Tile(tile.Key);
            ASSERT_NE(built, nullptr) << tile.Key;
        }
    }
    EXPECT_EQ(game::WorldController::Instance()->TileKeys().size(), tiles);
}

TEST_F(IslandBuilder, TreesAndRocksAreMadeOfPiecesAHarvestCanTake) {
    const auto trees = Built("Tree");
    ASSERT_EQ(trees.size(), PlacedCount("Tree"));
    for (const engine::GameObject* tree : trees) {
        const auto* parts = tree->GetComponent<game::PartController>();
        ASSERT_NE(parts, nullptr);
        // The trunk and then the crown from the bottom up: a harvest takes the top first.
        ASSERT_EQ(parts->Parts().size(), static_cast<std::size_t>(content::Models::TreePieceCount + 1));
        EXPECT_EQ(parts->Parts()[0].partObject->GetComponent<engine::MeshFilter>()->SharedMesh(),
                  content::Models::TreeTrunk());
        EXPECT_EQ(parts->Parts()[1].partObject->GetComponent<engine::MeshFilter>()->SharedMesh(),
                  content::Models::TreeCrown(0));
    }
    const auto rocks = Built("Rock");
    ASSERT_EQ(rocks.size(), PlacedCount("Rock"));
    // Unlike a tree, a rock has no trunk to add to its piece count.
    EXPECT_EQ(rocks.front()->GetComponent<game::PartController>()->Parts().size(),
              static_cast<std::size_t>(content::Models::RockPieceCount));
}

TEST_F(IslandBuilder, ThePlayerStandsAtTheSpawnPointWithABagAndAShadow) {
    const auto players = Named("Player");
    ASSERT_EQ(players.size(), 1u);
    // The spawn object is taken from the current island at run time, so moving the spawn in the
    // design does not break the test.
    const engine::GameObject* spawn = game::WorldController::Instance()->CurrentIsland()->SpawnPoint.Get();
    ASSERT_NE(spawn, nullptr);
    // Its navigation agent settles it onto the floor, within rounding.
    EXPECT_LT(engine::Distance(players[0]->GetTransform().Position(), spawn->GetTransform().Position()), 1e-3f);
    EXPECT_TRUE(players[0]->CompareTag("Player"));
    EXPECT_NE(players[0]->GetComponent<game::MainCharacterBagController>(), nullptr);
    EXPECT_NE(players[0]->GetComponent<content::BlobShadow>(), nullptr);
    EXPECT_EQ(Built("Axe").size(), 1u);
}

TEST_F(IslandBuilder, TheCameraFollowsThePlayerFromAbove) {
    game::GameCamera* camera = game::GameCamera::Instance();
    ASSERT_NE(camera, nullptr);
    EXPECT_NE(camera->GetGameObject().GetComponent<engine::Camera>(), nullptr);
    EXPECT_EQ(camera->target.Get(), Named("Player").front());
    EXPECT_GT(camera->GetTransform().Position().y, 10.0f);
}

TEST_F(IslandBuilder, TheInterfaceSeesTheWorldThroughTheCamera) {
    // The size has to be set before any conversion, since the points below are given in its
    // pixels: (270, 480) is the exact middle of 540 by 960.
    runtime.Service<engine::CanvasRegistry>().SetScreenSize({540.0f, 960.0f});
    const auto* view = Named("Main Camera").front()->GetComponent<content::ViewEventCamera>();
    ASSERT_NE(view, nullptr);
    // A ray through the middle of the screen must run straight along the camera's view, so its
    // direction is compared with the forward axis.
    const engine::ScreenRay ray = view->ScreenPointToRay({270.0f, 480.0f});
    const engine::Vector3 forward = view->GetTransform().Forward();
    EXPECT_NEAR(ray.direction.x, forward.x, 1e-4f);
    EXPECT_NEAR(ray.direction.y, forward.y, 1e-4f);
    EXPECT_NEAR(ray.direction.z, forward.z, 1e-4f);
    // The opposite conversion, from world to screen: the player must land within one pixel of the
    // middle.
    const engine::Vector3 player = view->WorldToScreenPoint(Named("Player").front()->GetTransform().Position());
    EXPECT_NEAR(player.x, 270.0f, 1.0f) << "the camera looks at the player";
    EXPECT_NEAR(player.y, 480.0f, 1.0f);
}

TEST_F(IslandBuilder, HasSunSeaAndJoystick) {
    EXPECT_EQ(Named("Sun").front()->GetComponent<engine::Light>() != nullptr, true);
    const auto* sea = Named("Sea").front()->GetComponent<content::WaterSurface>();
    ASSERT_NE(sea, nullptr);
    // Tile tops lie at height 0 and the bottoms at minus TileDepth, so the water line must cut
    // across the tiles' sides.
    EXPECT_LT(sea->height, 0.0f) << "below the tile tops";
    EXPECT_GT(sea->height, -content::Models::TileDepth) << "above the tile bottoms";
    EXPECT_NE(runtime.Scenes().FindObjectOfType<Quillon::Joystick>(), nullptr);
}

TEST_F(IslandBuilder, FixedTilesAreWalkableFromTheStartAndTheOthersAreSea) {
    engine::NavMeshHit hit;
    const content::IslandDesign& first = design->Islands().front();
    for (const content::TileDesign& tile : first.Tiles) {
        // The reach must stay below the distance from a tile's centre to its side, about 1.73 for
        // a radius of 2, or a neighbour's floor would count as this tile's.
        const engine::Vector3 centre = content::HexCenter(tile.Place, content::Models::TileRadius);
        // Near the centre rather than at it: a tree or rock standing there keeps walkers off its own spot.
        const bool walkable = engine::NavMesh::SamplePosition(centre, hit, 1.5f, engine::NavMesh::AllAreas);
        // The lookup returns the general tile interface, so a cast is needed to ask for the
        // construction state; the check before it guards against a tile that was not built.
        const bool offered = game::WorldController::Instance()->Tile(tile.Key) != nullptr &&
                             dynamic_cast<game::TileController*>(game::WorldController::Instance()->Tile(tile.Key))
                                 ->IsConstructionState();
        // Works both ways: a fixed or offered tile must be walkable, and a tile that is neither
        // must not be.
        EXPECT_EQ(walkable, tile.Fixed || offered) << tile.Key;
    }
    // A spot far out along z, to show that the open water beyond the tiles is closed to walkers as
    // well.
    EXPECT_FALSE(engine::NavMesh::SamplePosition({0.0f, 0.0f, 60.0f}, hit, 0.3f, engine::NavMesh::AllAreas));
}

} // namespace
