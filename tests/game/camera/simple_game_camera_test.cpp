/*
 * Exercises a SimpleGameCamera against a player object in a one-scene runtime. A test hands the
 * player over through SetTarget or the target reference, and TargetPos then shows the point being
 * followed, which trails the player from step to step. The camera's own placement is judged as an
 * offset from that point.
 */
#include <gtest/gtest.h>

#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "game/camera/simple_game_camera.h"

namespace {

constexpr float Frame = 1.0f / 60.0f;

class SimpleGameCameraTest : public ::testing::Test {
protected:
    engine::Runtime runtime;
    engine::Scene& scene = runtime.Scenes().CreateScene("Menu");
    engine::GameObject& player = scene.CreateGameObject("Player");
    game::SimpleGameCamera& camera = scene.CreateGameObject("Camera").AddComponent<game::SimpleGameCamera>();
};

TEST_F(SimpleGameCameraTest, FollowsWithTheGameCamerasPlacementAtItsOwnDistance) {
    camera.SetTarget(player.GetTransform());
    player.GetTransform().SetPosition(engine::Vector3(6.0f, 0.0f, 0.0f));
    runtime.Step(Frame);

    // One 1/60 s frame covers 1 of the 6 units to the player. The offset checked next has length
    // 10, since 25 + 50 + 25 = 100.
    EXPECT_NEAR(camera.TargetPos().x, 1.0f, 1e-5f);
    const engine::Vector3 offset = camera.GetTransform().Position() - camera.TargetPos();
    EXPECT_NEAR(offset.x, -5.0f, 1e-3f);
    EXPECT_NEAR(offset.y, 7.0711f, 1e-3f);
    EXPECT_NEAR(offset.z, -5.0f, 1e-3f);

    runtime.Step(1.0f);
    EXPECT_EQ(camera.TargetPos(), player.GetTransform().Position());
}

TEST_F(SimpleGameCameraTest, SetTargetSnapsAndLeavesTheEnabledStateAlone) {
    camera.SetEnabled(false);
    player.GetTransform().SetPosition(engine::Vector3(3.0f, 1.0f, 2.0f));
    camera.SetTarget(player.GetTransform());

    EXPECT_FALSE(camera.IsEnabled());
    EXPECT_EQ(camera.TargetPos(), player.GetTransform().Position());
}

TEST_F(SimpleGameCameraTest, StaysPutWithoutATarget) {
    camera.GetTransform().SetPosition(engine::Vector3(1.0f, 2.0f, 3.0f));
    runtime.Step(Frame);
    EXPECT_EQ(camera.GetTransform().Position(), engine::Vector3(1.0f, 2.0f, 3.0f));
}

TEST_F(SimpleGameCameraTest, TargetWiredInTheSceneIsTakenWhenCreated) {
    player.GetTransform().SetPosition(engine::Vector3(-4.0f, 0.0f, 8.0f));
    runtime.Scenes().BeginBatch();
    game::SimpleGameCamera& wired = scene.CreateGameObject("Wired camera").AddComponent<game::SimpleGameCamera>();
    // Set while the batch is open, so that the reference is in place when EndBatch wakes the
    // camera; no frame runs before the check.
    wired.target = player.SelfRef();
    runtime.Scenes().EndBatch();
    EXPECT_EQ(wired.TargetPos(), player.GetTransform().Position());
}

} // namespace
