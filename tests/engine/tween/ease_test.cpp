/*
 * Checks engine::Evaluate for five eases in three ways: a table of known values, exact results at
 * both ends, and a scan for the extremes of the back eases. The table allows a small rounding
 * error, while the endpoint test uses exact equality.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/tween/ease.h"

namespace {

using engine::Ease;

struct EasePoint {
    Ease ease;
    float t;
    float expected;
};

class TweenEaseValues : public ::testing::TestWithParam<EasePoint> {};

TEST_P(TweenEaseValues, MatchTheirFormulas) {
    const EasePoint& point = GetParam();
    EXPECT_NEAR(engine::Evaluate(point.ease, point.t), point.expected, 1e-6f);
}

// The out curves mirror the in curves, f_out(t) = 1 - f_in(1 - t). At 0.5 InQuad gives 0.25 and
// OutQuad 0.75; InBack gives -0.0876975 and OutBack 1.0876975.
INSTANTIATE_TEST_SUITE_P(
    TweenEaseTable, TweenEaseValues,
    ::testing::Values(EasePoint{Ease::Linear, 0.0f, 0.0f}, EasePoint{Ease::Linear, 0.5f, 0.5f},
                      EasePoint{Ease::Linear, 1.0f, 1.0f}, EasePoint{Ease::InQuad, 0.0f, 0.0f},
                      EasePoint{Ease::InQuad, 0.5f, 0.25f}, EasePoint{Ease::InQuad, 1.0f, 1.0f},
                      EasePoint{Ease::OutQuad, 0.0f, 0.0f}, EasePoint{Ease::OutQuad, 0.5f, 0.75f},
                      EasePoint{Ease::OutQuad, 1.0f, 1.0f}, EasePoint{Ease::InBack, 0.0f, 0.0f},
                      EasePoint{Ease::InBack, 0.5f, -0.0876975f}, EasePoint{Ease::InBack, 1.0f, 1.0f},
                      EasePoint{Ease::OutBack, 0.0f, 0.0f}, EasePoint{Ease::OutBack, 0.5f, 1.0876975f},
                      EasePoint{Ease::OutBack, 1.0f, 1.0f}));

TEST(TweenEase, EndpointsAreExactForEveryEase) {
    for (const Ease ease : {Ease::Linear, Ease::InQuad, Ease::OutQuad, Ease::InBack, Ease::OutBack}) {
        EXPECT_EQ(engine::Evaluate(ease, 0.0f), 0.0f);
        EXPECT_EQ(engine::Evaluate(ease, 1.0f), 1.0f);
    }
}

TEST(TweenEase, BackEasesOvershootByTenPercent) {
    float highest = 0.0f;
    float lowest = 0.0f;
    // The scan takes 1001 samples, both ends included. A true extreme may lie between two of them,
    // hence the tolerance of 1e-3.
    for (int i = 0; i <= 1000; ++i) {
        const float t = static_cast<float>(i) / 1000.0f;
        highest = std::max(highest, engine::Evaluate(Ease::OutBack, t));
        lowest = std::min(lowest, engine::Evaluate(Ease::InBack, t));
    }
    EXPECT_NEAR(highest, 1.1f, 1e-3f);
    EXPECT_NEAR(lowest, -0.1f, 1e-3f);
}

} // namespace
