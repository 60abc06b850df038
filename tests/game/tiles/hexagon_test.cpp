#include "game/tiles/hexagon.h"

#include <memory>

#include <gtest/gtest.h>

#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/graphics/mesh_builder.h"
#include "engine/graphics/mesh_filter.h"

namespace {

using engine::Vector3;

TEST(Hexagon, SnapsToTheNearestStepWithTiesToEven) {
    struct Case {
        float x;
        float snappedX;
    };
    // With a step of 1.5: 3.75 is 2.5 steps (to 2), 5.25 is 3.5 steps (to 4), -3.75 is -2.5 (to -2).
    const Case cases[] = {{3.75f, 3.0f}, {5.25f, 6.0f}, {-3.75f, -3.0f}, {1.0f, 1.5f}, {0.7f, 0.0f}};
    for (const Case& c : cases) {
        const Vector3 snapped = game::Hexagon::Snap({c.x, 4.0f, 0.0f}, 1.5f, 2.0f);
        EXPECT_FLOAT_EQ(snapped.x, c.snappedX) << "x " << c.x;
        EXPECT_FLOAT_EQ(snapped.y, 4.0f) << "the height stays";
    }
    EXPECT_FLOAT_EQ(game::Hexagon::Snap({0.0f, 0.0f, 3.1f}, 1.5f, 2.0f).z, 4.0f);
    // A flat mesh gives a step of 0: that axis stays where it is rather than going to NaN.
    EXPECT_FLOAT_EQ(game::Hexagon::Snap({2.2f, 0.0f, 3.1f}, 0.0f, 0.0f).x, 2.2f);
}

TEST(Hexagon, TakesItsStepsFromTheMeshOnItsObjectEveryFrame) {
    engine::Runtime runtime;
    engine::Scene& scene = runtime.Scenes().CreateScene("Game");
    engine::GameObject& tile = scene.CreateGameObject("Tile");
    // Y extent 3 gives the X step 1.5; X extent 2 gives the Z step 1.
    tile.AddComponent<engine::MeshFilter>().SetSharedMesh(
        std::make_shared<engine::Mesh>(engine::MeshBuilder::Box({2.0f, 3.0f, 5.0f}, engine::Color::White())));
    tile.AddComponent<game::Hexagon>();
    tile.GetTransform().SetPosition({3.75f, 7.0f, 2.4f});
    runtime.Step(1.0f / 60.0f);
    EXPECT_EQ(tile.GetTransform().Position(), Vector3(3.0f, 7.0f, 2.0f));

    // Dragged in the editor, it snaps again on the next frame.
    tile.GetTransform().SetPosition({5.25f, 7.0f, -0.6f});
    runtime.Step(1.0f / 60.0f);
    EXPECT_EQ(tile.GetTransform().Position(), Vector3(6.0f, 7.0f, -1.0f));

    engine::GameObject& bare = scene.CreateGameObject("Bare");
    bare.AddComponent<game::Hexagon>();
    bare.GetTransform().SetPosition({3.75f, 0.0f, 0.0f});
    runtime.Step(1.0f / 60.0f);
    runtime.Step(1.0f / 60.0f);
    EXPECT_EQ(bare.GetTransform().Position(), Vector3(3.75f, 0.0f, 0.0f)) << "without a mesh it leaves the tile alone";
}

} // namespace
