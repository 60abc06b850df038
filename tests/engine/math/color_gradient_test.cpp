/*
 * Evaluates colour gradients at times inside, outside and exactly on their keys. Between two keys
 * all four channels blend linearly; beyond the ends the nearest key's colour holds.
 */
#include "engine/math/color_gradient.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

namespace {

using engine::Color;

void ExpectNear(const Color& actual, const Color& expected) {
    EXPECT_NEAR(actual.r, expected.r, 1e-6f);
    EXPECT_NEAR(actual.g, expected.g, 1e-6f);
    EXPECT_NEAR(actual.b, expected.b, 1e-6f);
    EXPECT_NEAR(actual.a, expected.a, 1e-6f);
}

TEST(ColorGradient, BlendsBetweenKeysAndHoldsItsEnds) {
    const engine::ColorGradient gradient{
        {{0.2f, {0.0f, 1.0f, 0.0f, 1.0f}}, {0.6f, {1.0f, 1.0f, 0.0f, 1.0f}}, {1.0f, {1.0f, 0.0f, 0.0f, 0.5f}}}};
    struct Case {
        float time;
        Color expected;
    };
    // 0.4 is halfway from 0.2 to 0.6, so red is 0.5; 0.8 is halfway through the second span,
    // giving green 0.5 and alpha 0.75. Infinity takes the last colour and NaN the first.
    const Case cases[] = {
        {-1.0f, {0.0f, 1.0f, 0.0f, 1.0f}}, {0.2f, {0.0f, 1.0f, 0.0f, 1.0f}}, {0.4f, {0.5f, 1.0f, 0.0f, 1.0f}},
        {0.6f, {1.0f, 1.0f, 0.0f, 1.0f}},  {0.8f, {1.0f, 0.5f, 0.0f, 0.75f}}, {1.0f, {1.0f, 0.0f, 0.0f, 0.5f}},
        {std::numeric_limits<float>::infinity(), {1.0f, 0.0f, 0.0f, 0.5f}},
        {std::nanf(""), {0.0f, 1.0f, 0.0f, 1.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.time);
        ExpectNear(gradient.Evaluate(c.time), c.expected);
    }
}

TEST(ColorGradient, EmptyIsWhiteAndOneKeyIsEverywhere) {
    EXPECT_EQ(engine::ColorGradient{}.Evaluate(0.5f), Color::White());
    const engine::ColorGradient single{{{0.5f, Color::Red()}}};
    EXPECT_EQ(single.Evaluate(0.0f), Color::Red());
    EXPECT_EQ(single.Evaluate(1.0f), Color::Red());
}

TEST(ColorGradient, KeysAtOneTimeSwitchThere) {
    const engine::ColorGradient step{{{0.0f, Color::Green()}, {0.5f, Color::Green()}, {0.5f, Color::Red()}, {1.0f, Color::Red()}}};
    // Two keys at 0.5 leave a span of zero length: the earlier key answers at that exact time, the
    // later one just after it.
    EXPECT_EQ(step.Evaluate(0.5f), Color::Green());
    EXPECT_EQ(step.Evaluate(0.51f), Color::Red());
}

} // namespace
