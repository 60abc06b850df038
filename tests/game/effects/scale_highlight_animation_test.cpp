/*
 * Checks the scale pulse frame by frame: its peak, its return to rest, its completion count, and
 * its behaviour when replayed early or left without a body.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "effect_scene.h"
#include "game/effects/scale_highlight_animation.h"

namespace {

using effects_test::EffectTest;

class ScaleHighlightAnimationTest : public EffectTest {
protected:
    game::ScaleHighlightAnimation& pulse = AddEffect<game::ScaleHighlightAnimation>();
};

TEST_F(ScaleHighlightAnimationTest, PulsesOutAndBackThenCompletes) {
    pulse.Play();
    // Twelve frames are 0.2 seconds, where the pulse peaks; thirteen more carry it past its end.
    Steps(12);
    EXPECT_NEAR(bodyTransform.LocalScale().x, 1.15f, 1e-3f);
    EXPECT_EQ(completions, 0);

    Steps(13);
    EXPECT_NEAR(bodyTransform.LocalScale().x, 1.0f, 1e-6f);
    EXPECT_EQ(completions, 1);
}

TEST_F(ScaleHighlightAnimationTest, ReplaysStartOverFromTheRestingScale) {
    float largest = 0.0f;
    // Each replay comes after 7 frames, before the peak at 12. Were a pulse to start from the
    // current scale, the growth would add up beyond 1.15.
    for (int play = 0; play < 6; ++play) {
        pulse.Play();
        for (int frame = 0; frame < 7; ++frame) {
            runtime.Step(effects_test::Frame);
            largest = std::max(largest, bodyTransform.LocalScale().x);
        }
    }
    Steps(30);

    EXPECT_LE(largest, 1.15f + 1e-4f);
    EXPECT_NEAR(bodyTransform.LocalScale().x, 1.0f, 1e-6f);
    // Only the last pulse ran to its end.
    EXPECT_EQ(completions, 1);
}

TEST_F(ScaleHighlightAnimationTest, NothingWithoutABody) {
    pulse.body.Reset();
    pulse.Play();
    Steps(30);
    EXPECT_EQ(engine::TweenManager::Get().ActiveCount(), 0u);
    EXPECT_EQ(completions, 0);
}

} // namespace
