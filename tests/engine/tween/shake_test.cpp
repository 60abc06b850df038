/*
 * Tests shaking at two levels. ShakeOffset is called directly with a fraction of the run, which
 * shows its shape, fading and dependence on the seed without a runtime. The last test plays
 * rotation and scale shakes through the tween service and checks that they move the object and
 * then put it back exactly.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/random.h"
#include "engine/core/transform.h"
#include "engine/tween/shake.h"
#include "tween_fixture.h"

namespace {

using engine::ShakeOffset;
using engine::ShakeSettings;
using engine::Tween;
using engine::Vector3;
using tween_test::TweenTest;

// The largest offset over a stretch of the run.
float Peak(const ShakeSettings& settings, float duration, float from, float to) {
    float peak = 0.0f;
    // Both ends of the stretch are sampled. The result is the largest sampled length, so it can
    // lie slightly below the true peak.
    for (int i = 0; i <= 200; ++i) {
        const float fraction = from + (to - from) * static_cast<float>(i) / 200.0f;
        peak = std::max(peak, glm::length(ShakeOffset(settings, duration, fraction)));
    }
    return peak;
}

TEST(TweenShake, StartsAndEndsAtRestAndFadesOut) {
    const ShakeSettings settings{Vector3(0.0f, 0.0f, 30.0f), 10, 30.0f, true, 7u};
    EXPECT_EQ(ShakeOffset(settings, 1.0f, 0.0f), Vector3(0.0f));
    EXPECT_EQ(ShakeOffset(settings, 1.0f, 1.0f), Vector3(0.0f));
    const float early = Peak(settings, 1.0f, 0.0f, 0.3f);
    const float late = Peak(settings, 1.0f, 0.7f, 1.0f);
    EXPECT_GT(early, 2.0f * late);
    EXPECT_LE(early, 30.0f + 1e-3f);

    // The copy differs in fadeOut alone, so a larger late peak can come from nothing but the
    // missing fade.
    ShakeSettings steady = settings;
    steady.fadeOut = false;
    EXPECT_GT(Peak(steady, 1.0f, 0.7f, 0.95f), 2.0f * late);
}

TEST(TweenShake, WithoutRandomnessSwingsBackAndForthAlongTheStrength) {
    const ShakeSettings settings{Vector3(4.0f, 0.0f, 0.0f), 4, 0.0f, false, 3u};
    // Four points over one second, one every fifth of the run.
    for (int point = 1; point <= 4; ++point) {
        const Vector3 offset = ShakeOffset(settings, 1.0f, static_cast<float>(point) / 5.0f);
        // Odd points swing to +4 and even ones to -4, at fractions 0.2, 0.4, 0.6 and 0.8. With no
        // fade the swings keep their full size.
        EXPECT_NEAR(offset.x, point % 2 == 1 ? 4.0f : -4.0f, 1e-4f) << "point " << point;
        EXPECT_NEAR(offset.y, 0.0f, 1e-5f);
        EXPECT_NEAR(offset.z, 0.0f, 1e-5f);
    }
}

TEST(TweenShake, SameSeedShakesTheSameWay) {
    const ShakeSettings a{Vector3(1.0f, 2.0f, 3.0f), 10, 90.0f, true, 11u};
    ShakeSettings b = a;
    EXPECT_EQ(ShakeOffset(a, 0.5f, 0.37f), ShakeOffset(b, 0.5f, 0.37f));
    b.seed = 12u;
    EXPECT_NE(ShakeOffset(a, 0.5f, 0.37f), ShakeOffset(b, 0.5f, 0.37f));
}

TEST_F(TweenTest, ShakesMoveAwayAndReturnExactlyToTheStart) {
    engine::Random::InitState(42u);
    engine::Transform& icon = Make("Icon");
    // Scale and rotation start away from their defaults, so a shake that returned to identity
    // instead of the start would fail.
    icon.SetLocalScale(Vector3(1.5f));
    icon.SetLocalEulerAngles({0.0f, 30.0f, 0.0f});
    const engine::Quaternion startRotation = icon.LocalRotation();
    const Tween wobble = tweens.ShakeRotation(icon, 0.5f, Vector3(0.0f, 0.0f, 20.0f));
    const Tween throb = tweens.ShakeScale(icon, 0.5f, Vector3(0.3f));
    float furthest = 0.0f;
    // The shakes last 0.5 s, or 30 frames. The loop stops one frame short, while the scale must
    // still be off its start; the next step ends both.
    for (int frame = 0; frame < 29; ++frame) {
        runtime.Step(tween_test::Frame);
        furthest = std::max(furthest, engine::Quaternions::Angle(icon.LocalRotation(), startRotation));
        EXPECT_NE(icon.LocalScale(), Vector3(1.5f));
    }
    EXPECT_GT(furthest, 5.0f);
    runtime.Step(tween_test::Frame);
    EXPECT_EQ(icon.LocalRotation(), startRotation);
    EXPECT_EQ(icon.LocalScale(), Vector3(1.5f));
    EXPECT_FALSE(wobble.IsActive());
    EXPECT_FALSE(throb.IsActive());
}

} // namespace
