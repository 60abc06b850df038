#include "engine/core/time.h"

#include <cstdint>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/runtime.h"

namespace {

constexpr std::int64_t FramesPerHour = 60 * 60 * 60;

TEST(Clocks, HundredHoursOfFixedFramesAddUpExactly) {
    engine::Runtime runtime; // starts the clocks at zero
    engine::Time::SetTimeScale(0.5f);
    for (std::int64_t frame = 0; frame < 100 * FramesPerHour; ++frame) {
        engine::Time::Advance(1.0 / 60.0);
    }
    EXPECT_EQ(engine::Time::UnscaledTimeAsDouble(), 360000.0);
    EXPECT_EQ(engine::Time::GameTimeAsDouble(), 180000.0);
    EXPECT_NEAR(engine::Time::UnscaledTime(), 360000.0f, 0.05f);
}

TEST(Clocks, SecondsBecomeWholeTicksAndOutOfRangeLengthsSaturate) {
    constexpr double Infinity = std::numeric_limits<double>::infinity();
    const struct {
        double seconds;
        engine::ClockTicks ticks;
    } cases[] = {
        {1.0 / 60.0, engine::TicksPerSecond / 60},
        {1.0 / 144.0, engine::TicksPerSecond / 144},
        {-0.5, -engine::TicksPerSecond / 2},
        {Infinity, std::numeric_limits<engine::ClockTicks>::max()},
        {1e300, std::numeric_limits<engine::ClockTicks>::max()},
        {-Infinity, std::numeric_limits<engine::ClockTicks>::min()},
        {std::numeric_limits<double>::quiet_NaN(), 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(engine::TicksFromSeconds(c.seconds), c.ticks) << c.seconds;
    }
}

// A length written in code as a float (0.1f, 0.4f) means the decimal it was written as: the binary
// value nearest 0.1 lies a tick past six frames at 60 Hz, which made a tenth-of-a-second timer end a
// frame late.
TEST(Clocks, AFloatLengthEndsOnTheFrameItsDecimalNames) {
    for (const float seconds : {0.04f, 0.1f, 0.25f, 0.4f, 0.6f, 2.0f}) {
        EXPECT_EQ(engine::TicksFromSeconds(seconds), engine::TicksFromSeconds(std::stod(std::to_string(seconds))))
            << seconds;
    }
    EXPECT_EQ(engine::TicksFromSeconds(0.1f), 6 * engine::TicksFromSeconds(1.0 / 60.0));
    EXPECT_EQ(engine::TicksFromSeconds(std::numeric_limits<float>::infinity()),
              std::numeric_limits<engine::ClockTicks>::max());
    EXPECT_EQ(engine::TicksFromSeconds(std::numeric_limits<float>::quiet_NaN()), 0);
}

} // namespace
