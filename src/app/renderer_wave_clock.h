#pragma once

#include <cmath>
#include <numbers>

namespace app {

// The water shader's clock. A float of the game time has steps of 1/32 s after three days of play, and
// the waves would move in jerks; every wave speed in the shader is a whole multiple of 0.1 rad/s, so
// all of them are back where they started after 20 pi seconds, and the shader is given the game time
// within that period: small enough for a float to keep a fine step, and the same sea as the whole time.
inline constexpr double WavePeriodSeconds = 20.0 * std::numbers::pi;

[[nodiscard]] inline float WaveClock(double gameSeconds) {
    const double within = std::fmod(gameSeconds, WavePeriodSeconds);
    // A negative game time (never set so by the game) still lands inside the period.
    return static_cast<float>(within < 0.0 ? within + WavePeriodSeconds : within);
}

} // namespace app
