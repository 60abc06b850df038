/*
 * Checks that a rotation shake moves the body, returns it to its resting rotation and completes
 * once, also when replays interrupt it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "effect_scene.h"
#include "game/effects/shake_rotation_animation.h"

namespace {

using effects_test::EffectTest;

class ShakeRotationAnimationTest : public EffectTest {
protected:
    // The resting rotation is set before any Play, and is not identity, so settling at identity
    // would fail.
    ShakeRotationAnimationTest() {
        bodyTransform.SetLocalRotation(rest);
        shake.strength = engine::Vector3(0.0f, 0.0f, 25.0f);
    }

    // The largest turn away from rest over the frames.
    float RunAndMeasure(int frames) {
        float largest = 0.0f;
        for (int i = 0; i < frames; ++i) {
            runtime.Step(effects_test::Frame);
            largest = std::max(largest, engine::Quaternions::Angle(bodyTransform.LocalRotation(), rest));
        }
        return largest;
    }

    // Back at rest to float precision (an angle read through acos is too coarse for that).
    [[nodiscard]] bool AtRest() const {
        // The absolute value is needed because q and -q are the same rotation. The dot product is
        // the cosine of half the angle, so this limit allows about 0.16 degrees.
        return std::abs(glm::dot(bodyTransform.LocalRotation(), rest)) > 1.0f - 1e-6f;
    }

    const engine::Quaternion rest = engine::Quaternions::Euler(0.0f, 30.0f, 0.0f);
    game::ShakeRotationAnimation& shake = AddEffect<game::ShakeRotationAnimation>();
};

TEST_F(ShakeRotationAnimationTest, ShakesAndSettlesBackAtRest) {
    shake.Play();
    EXPECT_GT(RunAndMeasure(12), 1.0f);
    Steps(2);
    EXPECT_TRUE(AtRest());
    EXPECT_EQ(completions, 1);
}

TEST_F(ShakeRotationAnimationTest, AReplayCutsTheRunningShakeShortFromRest) {
    shake.Play();
    // Five frames are about 0.08 seconds, so the shake is still running when replayed and does not
    // count as completed.
    Steps(5);
    shake.Play();
    Steps(5);
    shake.Play();
    Steps(20);

    EXPECT_TRUE(AtRest());
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(engine::TweenManager::Get().ActiveCount(), 0u);
}

} // namespace
