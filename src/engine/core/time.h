#pragma once

#include <cstdint>

namespace engine {

// A clock reading in whole ticks of 1/705,600,000 s. The frame lengths of every common display rate
// (24, 25, 30, 48, 50, 60, 90, 120, 144, 240 Hz) are whole numbers of ticks, so a long session of
// fixed frames adds up without rounding, and waits compare readings exactly. An int64 lasts 400 years.
using ClockTicks = std::int64_t;
inline constexpr ClockTicks TicksPerSecond = 705'600'000;

// Nearest whole tick; saturates for lengths beyond the range (infinity included), 0 for NaN.
[[nodiscard]] ClockTicks TicksFromSeconds(double seconds);
// A length written as a float (0.1f, 0.4f) stands for the decimal it was written as, read through its
// shortest decimal form: the binary value nearest 0.1 lies a tick past six 60 Hz frames, and a timer
// of 0.1f would end a frame late.
[[nodiscard]] ClockTicks TicksFromSeconds(float seconds);
[[nodiscard]] constexpr double SecondsFromTicks(ClockTicks ticks) {
    return static_cast<double>(ticks) / static_cast<double>(TicksPerSecond);
}

// The frame length of headless runs, counted windowed runs and tests: a whole number of ticks.
inline constexpr double FixedFrameSeconds = 1.0 / 60.0;

struct TimeState {
    ClockTicks gameTicks = 0;
    ClockTicks unscaledTicks = 0;
    float deltaTime = 0.0f;
    float unscaledDeltaTime = 0.0f;
    float timeScale = 1.0f;
    std::int64_t frameCount = 0;
};

// The frame clocks, in seconds. Advanced once per frame by the frame loop; read anywhere.
// The float readings lose precision as a session grows (a float step is 1/32 s after three days):
// they suit animation phases; whatever adds to or compares absolute times reads the exact forms.
class Time {
public:
    // Game time since start, advanced by the time scale.
    [[nodiscard]] static float GameTime() { return static_cast<float>(GameTimeAsDouble()); }
    [[nodiscard]] static double GameTimeAsDouble() { return SecondsFromTicks(state.gameTicks); }
    [[nodiscard]] static ClockTicks GameTicks() { return state.gameTicks; }
    [[nodiscard]] static float UnscaledTime() { return static_cast<float>(UnscaledTimeAsDouble()); }
    [[nodiscard]] static double UnscaledTimeAsDouble() { return SecondsFromTicks(state.unscaledTicks); }
    [[nodiscard]] static ClockTicks UnscaledTicks() { return state.unscaledTicks; }
    [[nodiscard]] static float DeltaTime() { return state.deltaTime; }
    [[nodiscard]] static float UnscaledDeltaTime() { return state.unscaledDeltaTime; }
    [[nodiscard]] static float TimeScale() { return state.timeScale; }
    static void SetTimeScale(float value) { state.timeScale = value < 0.0f ? 0.0f : value; }
    [[nodiscard]] static std::int64_t FrameCount() { return state.frameCount; }

    // Frame loop only: starts a frame that lasted `unscaledSeconds`.
    static void Advance(double unscaledSeconds);
    static void Reset() { state = TimeState{}; }

private:
    static inline TimeState state{};
};

} // namespace engine
