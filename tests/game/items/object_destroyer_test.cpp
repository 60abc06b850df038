/*
 * Checks a component that waits for a delay, shrinks its object and then destroys it, and that can
 * be cancelled or set again on the way. DestroyerScene holds one such object, and Seconds turns a
 * span of time into fixed steps, so a test can stop before, during or after a phase.
 */
#include "game/items/object_destroyer.h"

#include <gtest/gtest.h>

#include "engine/core/runtime.h"
#include "engine/core/scene.h"

namespace {

using engine::Vector3;

constexpr float Frame = 1.0f / 60.0f;

struct DestroyerScene {
    engine::Runtime runtime;
    engine::Scene& scene = runtime.Scenes().CreateScene("Test");
    engine::GameObject& object = scene.CreateGameObject("Item");
    game::ObjectDestroyer& destroyer = object.AddComponent<game::ObjectDestroyer>();

    void Seconds(float seconds) {
        // Adding a half rounds to the nearest step, so float error cannot lose one: 0.95 seconds
        // make 57 steps.
        for (int i = 0; i < static_cast<int>(seconds / Frame + 0.5f); ++i) {
            runtime.Step(Frame);
        }
    }
};

TEST(ObjectDestroyer, ShrinksAfterTheDelayAndThenDestroysAnUnpooledObject) {
    DestroyerScene world;
    const engine::Ref<engine::GameObject> object = world.object.SelfRef();
    world.object.GetTransform().SetLocalScale(Vector3(2.0f));
    world.destroyer.Set(1.0f);
    world.Seconds(0.95f);
    EXPECT_EQ(world.object.GetTransform().LocalScale(), Vector3(2.0f));
    EXPECT_TRUE(world.destroyer.IsSet());

    // Covers the rest of the delay and the whole shrink, with two frames to spare for the
    // destruction.
    world.Seconds(0.05f + game::ObjectDestroyer::ShrinkSeconds + 2 * Frame);
    EXPECT_FALSE(object);
}

TEST(ObjectDestroyer, CancelDuringTheShrinkPutsTheScaleBack) {
    DestroyerScene world;
    world.destroyer.Set(0.5f);
    world.Seconds(0.5f + game::ObjectDestroyer::ShrinkSeconds * 0.8f);
    // Without a scale already changed here, finding it at 1 after Cancel would prove nothing.
    ASSERT_NE(world.object.GetTransform().LocalScale(), Vector3(1.0f));

    world.destroyer.Cancel();
    world.Seconds(1.0f);

    EXPECT_FALSE(world.destroyer.IsSet());
    EXPECT_FALSE(world.object.IsDestroyed());
    EXPECT_EQ(world.object.GetTransform().LocalScale(), Vector3(1.0f));
}

TEST(ObjectDestroyer, SettingAgainReplacesTheSchedule) {
    DestroyerScene world;
    world.destroyer.Set(0.5f);
    world.Seconds(0.4f);
    world.destroyer.Set(1.0f);
    // In all 1.3 seconds after the first Set, well past its delay, but 0.1 short of the second
    // one's.
    world.Seconds(0.9f);
    EXPECT_EQ(world.object.GetTransform().LocalScale(), Vector3(1.0f));
    EXPECT_FALSE(world.object.IsDestroyed());
}

} // namespace
