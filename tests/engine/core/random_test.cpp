/*
 * Checks that the shared random generator repeats its draws for the same seed, and that ranges and
 * the unit circle keep to their bounds over many draws.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/core/random.h"

namespace {

TEST(Random, SeededDrawsRepeatAndStayInRange) {
    engine::Random::InitState(7);
    const float first = engine::Random::Range(0.0f, 1.0f);
    engine::Random::InitState(7);
    EXPECT_EQ(engine::Random::Range(0.0f, 1.0f), first);

    for (int i = 0; i < 1000; ++i) {
        const float f = engine::Random::Range(-2.0f, 3.0f);
        EXPECT_GE(f, -2.0f);
        EXPECT_LE(f, 3.0f);
        const int n = engine::Random::Range(-3, 4);
        EXPECT_GE(n, -3);
        EXPECT_LT(n, 4) << "the upper end of a whole-number range is excluded";
        EXPECT_LE(glm::length(engine::Random::InsideUnitCircle()), 1.0f);
    }
    // An empty whole-number range gives back its lower end.
    EXPECT_EQ(engine::Random::Range(5, 5), 5);
}

} // namespace
