/*
 * Checks that the wrap of the game time for the water shader cannot be seen. The wave speeds are
 * read out of the shader's own text, so the period is held against the numbers the shader really
 * uses. From there the tests compare the wrapped clock with the whole time, and its step between
 * frames late in a long run.
 */
#include "app/renderer_wave_clock.h"

#include <gtest/gtest.h>

#include <cmath>
#include <regex>
#include <string>
#include <vector>

#include "app/shader_sources.h"

namespace {

// Every "uTime * speed" of the water shader, as written there.
std::vector<double> ShaderWaveSpeeds() {
    const std::string source(app::Shaders::WaterFragment);
    const std::regex use(R"(uTime \* ([0-9.]+))");
    std::vector<double> speeds;
    for (auto match = std::sregex_iterator(source.begin(), source.end(), use); match != std::sregex_iterator();
         ++match) {
        speeds.push_back(std::stod((*match)[1].str()));
    }
    return speeds;
}

TEST(WaveClock, EveryShaderWaveReturnsWithinThePeriod) {
    const std::vector<double> speeds = ShaderWaveSpeeds();
    ASSERT_FALSE(speeds.empty()) << "the shader's wave speeds are not written as this test reads them";
    for (const double speed : speeds) {
        // A wave is back where it began once speed * period is a multiple of 2 pi, so the turns
        // must come out whole or the sea would jump at the wrap.
        const double turns = speed * app::WavePeriodSeconds / (2.0 * std::numbers::pi);
        EXPECT_NEAR(turns, std::round(turns), 1e-9) << speed << " rad/s does not return in the period";
    }
}

TEST(WaveClock, StaysInThePeriodAndShowsTheSameSeaAsTheWholeTime) {
    const std::vector<double> speeds = ShaderWaveSpeeds();
    const double day = 24.0 * 60.0 * 60.0;
    for (const double seconds : {0.0, 1.5, app::WavePeriodSeconds - 1e-3, app::WavePeriodSeconds, 3.0 * day,
                                 365.0 * day, -2.0}) {
        SCOPED_TRACE(seconds);
        const float clock = app::WaveClock(seconds);
        // For -2.0 a plain std::fmod would keep the minus sign, so negative times need lifting
        // into the period.
        EXPECT_GE(clock, 0.0f);
        EXPECT_LT(clock, static_cast<float>(app::WavePeriodSeconds));
        for (const double speed : speeds) {
            EXPECT_NEAR(std::sin(speed * clock), std::sin(speed * seconds), 1e-4) << speed;
        }
    }
}

TEST(WaveClock, KeepsAFrameStepAfterDaysOfPlay) {
    const double frame = 1.0 / 60.0;
    // Three days in, away from the wrap: the float game time moves in 1/32 s steps here.
    const double start = 3.0 * 24.0 * 60.0 * 60.0;
    // The last pass, k = 9, reads start + 10 * frame; a wrap inside that span would make one
    // difference nearly minus the period.
    ASSERT_LT(std::fmod(start, app::WavePeriodSeconds) + 10.0 * frame, app::WavePeriodSeconds);
    for (int k = 0; k < 10; ++k) {
        const double now = start + k * frame;
        EXPECT_NEAR(app::WaveClock(now + frame) - app::WaveClock(now), frame, 1e-5);
    }
}

} // namespace
