/*
 * Steps a small scene by hand to check a component that carries its object onto a target over a
 * set duration. MoverScene builds the runtime, the target and the mover and counts completions.
 * The tests start the mover with Play, shift the target between fixed steps and compare positions,
 * the completion count and the enabled state.
 */
#include "game/items/lerp_target_transform.h"

#include <gtest/gtest.h>

#include "engine/core/runtime.h"
#include "engine/core/scene.h"

namespace {

using engine::Vector3;

// With the duration of 0.5 a run takes five steps, so one step covers a fifth of the way.
constexpr float Frame = 0.1f;

struct MoverScene {
    // Declaration order matters: the references below are initialised from the members above them.
    engine::Runtime runtime;
    engine::Scene& scene = runtime.Scenes().CreateScene("Test");
    engine::GameObject& target = scene.CreateGameObject("Target");
    engine::GameObject& moving = scene.CreateGameObject("Moving");
    game::LerpTargetTransform& mover = moving.AddComponent<game::LerpTargetTransform>();
    int completions = 0;

    MoverScene() {
        mover.duration = 0.5f;
        mover.target = target.SelfRef();
        mover.onCompleted.AddListener([this] { ++completions; });
    }
};

TEST(LerpTargetTransform, RestsUntilPlayed) {
    MoverScene world;
    world.target.GetTransform().SetPosition(Vector3(4.0f, 0.0f, 0.0f));
    world.runtime.Step(Frame);
    EXPECT_FALSE(world.mover.IsEnabled());
    EXPECT_EQ(world.moving.GetTransform().Position(), Vector3(0.0f));
}

TEST(LerpTargetTransform, HomesInOnAMovingTargetAndLandsExactlyOnIt) {
    MoverScene world;
    world.moving.GetTransform().SetPosition(Vector3(0.0f, 2.0f, 0.0f));
    world.mover.Play();

    world.target.GetTransform().SetPosition(Vector3(10.0f, 0.0f, 0.0f));
    world.runtime.Step(Frame);
    // A fifth of the way from the start to where the target is now.
    EXPECT_NEAR(world.moving.GetTransform().Position().x, 2.0f, 1e-4f);
    // The start height is 2 and the target's is 0, so one step gives 2 - 2 * 0.2 = 1.6.
    EXPECT_NEAR(world.moving.GetTransform().Position().y, 1.6f, 1e-4f);

    for (int frame = 2; frame <= 5; ++frame) {
        world.target.GetTransform().SetPosition(Vector3(10.0f, 0.0f, static_cast<float>(frame)));
        world.runtime.Step(Frame);
    }

    // Exact equality, with the target's z from the fifth frame: the last step must land on the
    // target's current place.
    EXPECT_EQ(world.moving.GetTransform().Position(), Vector3(10.0f, 0.0f, 5.0f));
    EXPECT_EQ(world.completions, 1);
    EXPECT_FALSE(world.mover.IsEnabled());
    world.runtime.Step(Frame);
    EXPECT_EQ(world.completions, 1);
}

TEST(LerpTargetTransform, AutoDestroyRemovesTheObjectOnArrival) {
    MoverScene world;
    world.mover.autoDestroy = true;
    world.mover.duration = 0.0f;
    // Taken before the object goes, because world.moving is a plain reference and could not tell
    // that it was destroyed.
    const engine::Ref<engine::GameObject> moving = world.moving.SelfRef();
    world.mover.Play();
    world.runtime.Step(Frame);
    EXPECT_EQ(world.completions, 1);
    EXPECT_FALSE(moving);
}

} // namespace
