/*
 * Converts seconds to clock ticks and moves the frame clocks forward. The clocks add up integers,
 * while the float deltas serve one frame.
 */
#include "engine/core/time.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>

namespace engine {

ClockTicks TicksFromSeconds(double seconds) {
    if (std::isnan(seconds)) {
        return 0;
    }
    const double ticks = std::round(seconds * static_cast<double>(TicksPerSecond));
    // The largest int64 is not a double; 2^63 is, and it is the first value out of range.
    constexpr double Limit = 9223372036854775808.0;
    // Converting an out-of-range double to an integer is undefined, so both ends are clamped
    // first.
    if (ticks >= Limit) {
        return std::numeric_limits<ClockTicks>::max();
    }
    if (ticks < -Limit) {
        return std::numeric_limits<ClockTicks>::min();
    }
    return static_cast<ClockTicks>(ticks);
}

ClockTicks TicksFromSeconds(float seconds) {
    if (!std::isfinite(seconds)) {
        return TicksFromSeconds(static_cast<double>(seconds));
    }
    // Allocation-free: timers ask this every frame.
    std::array<char, 32> text{};
    const std::to_chars_result written = std::to_chars(text.data(), text.data() + text.size(), seconds);
    // Widened directly, 0.1f is about 0.1000000015 and gives 70,560,001 ticks; read back from its
    // text it gives 70,560,000.
    double decimal = static_cast<double>(seconds);
    std::from_chars(text.data(), written.ptr, decimal);
    return TicksFromSeconds(decimal);
}

void Time::Advance(double unscaledSeconds) {
    state.unscaledDeltaTime = static_cast<float>(unscaledSeconds);
    state.deltaTime = state.unscaledDeltaTime * state.timeScale;
    state.unscaledTicks += TicksFromSeconds(unscaledSeconds);
    // Scaled before rounding: at scale 0.5 a 1/60 s frame adds 5,880,000 game ticks and 11,760,000
    // unscaled ones.
    state.gameTicks += TicksFromSeconds(unscaledSeconds * state.timeScale);
    ++state.frameCount;
}

} // namespace engine
