#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace game {

// Counts are 32-bit. Sums over saved counts and products with authored bag spaces can leave that
// range (a hand-edited save, a developer adding in bulk), so they are worked out in 64 bits and
// saturated rather than left to overflow.

[[nodiscard]] inline std::int32_t ClampToCount(std::int64_t value) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

// A float that becomes a count (a capacity, say): truncated toward zero; out of range saturates and
// NaN counts as 0, where a plain cast would be undefined.
[[nodiscard]] inline std::int32_t TruncateToCount(float value) {
    if (std::isnan(value)) {
        return 0;
    }
    constexpr double lowest = std::numeric_limits<std::int32_t>::min();
    constexpr double highest = std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(std::clamp(std::trunc(static_cast<double>(value)), lowest, highest));
}

// How much of `count` can be added to `held` without passing the largest count; never negative.
[[nodiscard]] inline std::int32_t RoomToAdd(std::int32_t held, std::int32_t count) {
    const std::int64_t room = std::int64_t{std::numeric_limits<std::int32_t>::max()} - held;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(count, 0, room));
}

} // namespace game
