/*
 * Checks the arithmetic that keeps item counts inside the signed 32-bit range. Floats lose their
 * fraction toward zero, values beyond either end stop at that end, and NaN becomes 0.
 */
#include "game/items/item_count.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include <gtest/gtest.h>

namespace {

constexpr std::int32_t Max = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t Min = std::numeric_limits<std::int32_t>::min();

TEST(ItemCountTest, FloatsTruncateTowardZeroAndSaturate) {
    const struct {
        float value;
        std::int32_t count;
    } cases[] = {{12.9f, 12}, {-12.9f, -12}, {0.99f, 0}, {1e20f, Max}, {-1e20f, Min}, {std::nanf(""), 0},
                 {std::numeric_limits<float>::infinity(), Max}};
    for (const auto& c : cases) {
        EXPECT_EQ(game::TruncateToCount(c.value), c.count) << c.value;
    }
}

TEST(ItemCountTest, RoomToAddNeverPassesTheLargestCount) {
    const struct {
        std::int32_t held;
        // Holding Max - 2 leaves room for 2 of the 5 asked for. With -5 held the request itself is
        // the limit, and a negative request gets 0.
        std::int32_t count;
        std::int32_t room;
    } cases[] = {{0, 5, 5}, {Max - 2, 5, 2}, {Max, 1, 0}, {-5, Max, Max}, {3, -4, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(game::RoomToAdd(c.held, c.count), c.room) << c.held << " + " << c.count;
    }
}

TEST(ItemCountTest, WideSumsSaturate) {
    // The doubling is done in 64 bits, so the sum does not overflow before it is clamped.
    EXPECT_EQ(game::ClampToCount(std::int64_t{Max} * 2), Max);
    EXPECT_EQ(game::ClampToCount(std::int64_t{Min} - 1), Min);
    EXPECT_EQ(game::ClampToCount(-7), -7);
}

} // namespace
