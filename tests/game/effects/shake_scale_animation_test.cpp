/*
 * Checks that a scale shake moves the body, settles at its resting scale and completes once, and
 * that replays do not pile up tweens.
 */
#include <gtest/gtest.h>

#include "effect_scene.h"
#include "game/effects/shake_scale_animation.h"

namespace {

using effects_test::EffectTest;

class ShakeScaleAnimationTest : public EffectTest {
protected:
    ShakeScaleAnimationTest() {
        bodyTransform.SetLocalScale(rest);
        shake.strength = engine::Vector3(0.4f);
    }

    const engine::Vector3 rest{2.0f, 2.0f, 2.0f};
    game::ShakeScaleAnimation& shake = AddEffect<game::ShakeScaleAnimation>();
};

TEST_F(ShakeScaleAnimationTest, ShakesAndSettlesBackAtRest) {
    shake.Play();
    bool moved = false;
    for (int i = 0; i < 12; ++i) {
        runtime.Step(effects_test::Frame);
        // The flag stays set once raised, because the scale may pass through rest again on a later
        // frame.
        moved = moved || engine::Distance(bodyTransform.LocalScale(), rest) > 0.01f;
    }
    Steps(2);
    EXPECT_TRUE(moved);
    EXPECT_LT(engine::Distance(bodyTransform.LocalScale(), rest), 1e-4f);
    EXPECT_EQ(completions, 1);
}

// Each replay ends the shake it cuts short, so none is left behind paused and the element always
// settles at its resting scale.
TEST_F(ShakeScaleAnimationTest, ReplaysLeaveNoShakeBehind) {
    for (int play = 0; play < 5; ++play) {
        shake.Play();
        Steps(4);
        // One active tween means that the shake just cut short has left the manager; a paused
        // leftover would make it 2 from the second play on.
        EXPECT_EQ(engine::TweenManager::Get().ActiveCount(), 1u);
    }
    Steps(20);

    EXPECT_LT(engine::Distance(bodyTransform.LocalScale(), rest), 1e-4f);
    EXPECT_EQ(engine::TweenManager::Get().ActiveCount(), 0u);
    // Four of the five plays are cut short, so the last one alone reports completion.
    EXPECT_EQ(completions, 1);
}

} // namespace
