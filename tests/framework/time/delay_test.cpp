/*
 * Drives the engine's clock by hand and checks what a Delay answers about the time since its
 * start. The length is passed with each question, so one running delay can be asked about
 * different lengths. The tests cover the exact frame of the timeout, stopping and restarting, the
 * scaled and unscaled clocks, and lengths that are zero, negative or infinite.
 */
#include "framework/time/delay.h"

#include <cstdint>
#include <limits>

#include <gtest/gtest.h>

#include "engine/core/runtime.h"
#include "engine/core/time.h"

namespace {

using Quillon::Delay;

// Step takes unscaled seconds, which is why AdvanceTo divides by the time scale: at scale 0.5,
// moving the game clock by 2 takes a step of 4.
class DelayTest : public testing::Test {
protected:
    // One frame that ends with the game clock at `seconds`; exact for the readings used here.
    void AdvanceTo(float seconds) { runtime.Step((seconds - engine::Time::GameTime()) / engine::Time::TimeScale()); }

    engine::Runtime runtime;
    Delay delay;
};

TEST_F(DelayTest, AnswersAgainstTheGameClock) {
    AdvanceTo(10.0f);
    delay.Start();

    // Readings for a length of 2 started at 10. At 11.9 the elapsed time is 1.9 and the progress
    // 1.9 / 2 = 0.95. The end itself, 12, counts as timed out, and at 13 the values stay capped at
    // the length.
    const struct {
        float clock;
        bool timedOut;
        float remaining;
        float elapsed;
        float progress;
    } readings[] = {
        {10.0f, false, 2.0f, 0.0f, 0.0f}, {11.0f, false, 1.0f, 1.0f, 0.5f}, {11.9f, false, 0.1f, 1.9f, 0.95f},
        {12.0f, true, 0.0f, 2.0f, 1.0f},  {13.0f, true, 0.0f, 2.0f, 1.0f},
    };
    for (const auto& reading : readings) {
        AdvanceTo(reading.clock);
        ASSERT_EQ(engine::Time::GameTime(), reading.clock);
        EXPECT_EQ(delay.IsTimeOut(2.0f), reading.timedOut) << reading.clock;
        EXPECT_NEAR(delay.RemainingTime(2.0f), reading.remaining, 1e-5f) << reading.clock;
        EXPECT_NEAR(delay.ElapsedTime(2.0f), reading.elapsed, 1e-5f) << reading.clock;
        EXPECT_NEAR(delay.Progress(2.0f), reading.progress, 1e-5f) << reading.clock;
    }
    EXPECT_TRUE(delay.IsStart()); // asking does not stop it
}

TEST_F(DelayTest, TimesOutOnItsFrameLateInALongSession) {
    // 21,384,000 frames, or 356,400 seconds. Floats of that size lie 1/32 of a second apart, wider
    // than a frame, so time kept in a float would miss the exact frame.
    constexpr std::int64_t NinetyNineHours = 99 * 60 * 60 * 60;
    for (std::int64_t frame = 0; frame < NinetyNineHours; ++frame) {
        engine::Time::Advance(1.0 / 60.0);
    }
    delay.Start();
    for (int frame = 1; frame <= 120; ++frame) {
        runtime.Step(1.0 / 60.0);
        ASSERT_EQ(delay.IsTimeOut(2.0f), frame == 120) << frame;
    }
}

TEST_F(DelayTest, StoppedDelayNeverTimesOutButStillMeasures) {
    EXPECT_FALSE(delay.IsStart());
    EXPECT_FALSE(delay.IsTimeOut(0.0f)); // a fresh delay is stopped

    AdvanceTo(5.0f);
    delay.Start();
    delay.Stop();
    AdvanceTo(100.0f);

    EXPECT_FALSE(delay.IsTimeOut(1.0f));
    // Measured from the start at 5, not from the stop; the length of 1000 keeps the cap out of the
    // way.
    EXPECT_FLOAT_EQ(delay.ElapsedTime(1000.0f), 95.0f);
}

TEST_F(DelayTest, StartingAgainRestartsTheCount) {
    delay.Start();
    AdvanceTo(3.0f);
    ASSERT_TRUE(delay.IsTimeOut(2.0f));

    delay.Start();
    EXPECT_FALSE(delay.IsTimeOut(2.0f));
    EXPECT_FLOAT_EQ(delay.RemainingTime(2.0f), 2.0f);
}

TEST_F(DelayTest, UnscaledDelayIgnoresTheTimeScale) {
    Delay unscaled;
    unscaled.SetIsUnscaledTime(true);
    engine::Time::SetTimeScale(0.5f);
    delay.Start();
    unscaled.Start();

    // Moves the unscaled clock by 2 but the game clock by 1, so only the unscaled delay reaches
    // its length.
    runtime.Step(2.0f);

    EXPECT_FLOAT_EQ(delay.ElapsedTime(10.0f), 1.0f);
    EXPECT_FALSE(delay.IsTimeOut(2.0f));
    EXPECT_FLOAT_EQ(unscaled.ElapsedTime(10.0f), 2.0f);
    EXPECT_TRUE(unscaled.IsTimeOut(2.0f));
}

TEST_F(DelayTest, DelaysWithoutLengthAreDoneTheMomentTheyStart) {
    AdvanceTo(4.0f);
    delay.Start();
    // Progress has to be 1 here without dividing by the length.
    for (const float length : {0.0f, -1.0f}) {
        EXPECT_TRUE(delay.IsTimeOut(length)) << length;
        EXPECT_EQ(delay.Progress(length), 1.0f) << length;
        EXPECT_EQ(delay.ElapsedTime(length), 0.0f) << length;
        EXPECT_EQ(delay.RemainingTime(length), 0.0f) << length;
    }
}

TEST_F(DelayTest, ZeroLengthProgressIsZeroBeforeItsStartTime) {
    // Started on the unscaled clock, then read on the game clock, which lags behind it.
    engine::Time::SetTimeScale(0.5f);
    runtime.Step(4.0f);
    delay.SetIsUnscaledTime(true);
    delay.Start();
    delay.SetIsUnscaledTime(false);

    // The game clock is 2 seconds short of the recorded start. Progress is 0 even for a zero
    // length, and elapsed time stops at 0 instead of going negative.
    EXPECT_EQ(delay.Progress(0.0f), 0.0f);
    EXPECT_EQ(delay.ElapsedTime(2.0f), 0.0f);
}

TEST_F(DelayTest, RemainingTimeStaysFinite) {
    delay.Start();
    EXPECT_EQ(delay.RemainingTime(std::numeric_limits<float>::infinity()), std::numeric_limits<float>::max());
}

} // namespace
