/*
 * Checks the conversions between calendar dates, unix seconds and ticks, the compact UTC stamp and
 * the clock behind UtcNowTicks. Times are 64-bit counts of 100-nanosecond ticks from the start of
 * year 1, as in .NET. The clock and its offset are static state shared by all tests, so the
 * fixture resets both after each one.
 */
#include "engine/platform/date_time.h"

#include <chrono>
#include <cstdint>

#include <gtest/gtest.h>

namespace {

using engine::DateTime;

// Restores the system clock whatever the test did.
class DateTimeTest : public ::testing::Test {
protected:
    void TearDown() override {
        // An empty function brings the system clock back. The offset is separate state and has to
        // be cleared as well, or later tests would read a shifted time.
        DateTime::SetClockForTesting({});
        DateTime::SetOffsetSeconds(0);
    }
};

TEST_F(DateTimeTest, UnixEpochIsTheDotNetConstant) {
    // Year 1 to 1970 is 719162 days. Times 86400 seconds and 10000000 ticks this gives
    // 621355968000000000.
    EXPECT_EQ(DateTime::UnixEpochTicks, 621355968000000000);
    EXPECT_EQ(DateTime::FromUtc(1970, 1, 1), DateTime::UnixEpochTicks);
    EXPECT_EQ(DateTime::FromUnixSeconds(0), DateTime::UnixEpochTicks);
    EXPECT_EQ(DateTime::TicksPerSecond, 10'000'000);
}

TEST_F(DateTimeTest, CalendarDatesMatchDotNetTicks) {
    EXPECT_EQ(DateTime::FromUtc(1, 1, 1), 0);
    // new DateTime(2000, 1, 1).Ticks and new DateTime(2024, 2, 29, 12, 30, 15).Ticks in .NET.
    EXPECT_EQ(DateTime::FromUtc(2000, 1, 1), 630822816000000000);
    EXPECT_EQ(DateTime::FromUtc(2024, 2, 29, 12, 30, 15), 638448066150000000);
    // The last whole second plus 9999999 ticks is the last tick of year 9999, and one more would
    // leave the calendar.
    EXPECT_EQ(DateTime::FromUtc(9999, 12, 31, 23, 59, 59) + DateTime::TicksPerSecond - 1, DateTime::MaxTicks);
    // 1 700 000 000 unix seconds is 2023-11-14 22:13:20 UTC.
    EXPECT_EQ(DateTime::FromUnixSeconds(1'700'000'000), DateTime::FromUtc(2023, 11, 14, 22, 13, 20));
    // Days past the month's end roll over.
    EXPECT_EQ(DateTime::FromUtc(2023, 1, 32), DateTime::FromUtc(2023, 2, 1));
}

TEST_F(DateTimeTest, FormatsCompactStamp) {
    EXPECT_EQ(DateTime::FormatUtcStamp(DateTime::FromUtc(2026, 12, 22, 21, 4, 55)), "20261222T210455Z");
    EXPECT_EQ(DateTime::FormatUtcStamp(0), "00010101T000000Z");
    EXPECT_EQ(DateTime::FormatUtcStamp(DateTime::MaxTicks), "99991231T235959Z");
    EXPECT_EQ(DateTime::FormatUtcStamp(DateTime::FromUtc(2024, 2, 29, 23, 59, 59)), "20240229T235959Z");
    // Fractions of a second are cut, not rounded.
    EXPECT_EQ(DateTime::FormatUtcStamp(DateTime::FromUtc(2024, 2, 29, 23, 59, 59) + DateTime::TicksPerSecond - 1),
              "20240229T235959Z");
}

TEST_F(DateTimeTest, SecondsBetween) {
    const std::int64_t start = DateTime::FromUtc(2025, 6, 1);
    // Multiplies before dividing to stay in whole numbers: 15 * 10000000 / 10 is 15000000 ticks,
    // or 1.5 seconds.
    EXPECT_DOUBLE_EQ(DateTime::SecondsBetween(start, start + 15 * DateTime::TicksPerSecond / 10), 1.5);
    // The result is signed: an end before the start gives a negative number.
    EXPECT_DOUBLE_EQ(DateTime::SecondsBetween(start, start - 2 * DateTime::TicksPerSecond), -2.0);
    EXPECT_DOUBLE_EQ(DateTime::SecondsBetween(start, DateTime::FromUtc(2025, 6, 2)), 86400.0);
    EXPECT_DOUBLE_EQ(DateTime::SecondsBetween(start, start + 1), 1e-7);
}

TEST_F(DateTimeTest, SystemClockIsNowInUtc) {
    const auto unixSeconds =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
    const std::int64_t now = DateTime::UtcNowTicks();
    // The five seconds allow for the fraction cut from unixSeconds and for the time that passes
    // between the two readings.
    EXPECT_NEAR(DateTime::SecondsBetween(DateTime::FromUnixSeconds(unixSeconds), now), 0.0, 5.0);
    EXPECT_LE(now, DateTime::UtcNowTicks());
}

TEST_F(DateTimeTest, InjectedClockIsUsedUntilReset) {
    std::int64_t fake = DateTime::FromUtc(2030, 1, 2, 3, 4, 5);
    // Captures fake by reference, so changing the variable moves the clock without installing it
    // again. The clock must be replaced before fake goes out of scope, which the reset below does.
    DateTime::SetClockForTesting([&fake] { return fake; });
    EXPECT_EQ(DateTime::UtcNowTicks(), fake);
    fake += 24 * 3600 * DateTime::TicksPerSecond;
    EXPECT_EQ(DateTime::UtcNowTicks(), DateTime::FromUtc(2030, 1, 3, 3, 4, 5));

    DateTime::SetClockForTesting({});
    const auto unixSeconds =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
    EXPECT_NEAR(DateTime::SecondsBetween(DateTime::FromUnixSeconds(unixSeconds), DateTime::UtcNowTicks()), 0.0, 5.0);
}

TEST_F(DateTimeTest, AnOffsetMovesNowBackOrAheadWithinTheCalendar) {
    const std::int64_t fixed = DateTime::FromUtc(2030, 1, 2, 3, 4, 5);
    DateTime::SetClockForTesting([fixed] { return fixed; });
    const struct {
        std::int64_t seconds;
        std::int64_t expected;
    } cases[] = {
        {3600, DateTime::FromUtc(2030, 1, 2, 4, 4, 5)},
        {-86'400, DateTime::FromUtc(2030, 1, 1, 3, 4, 5)},
        {0, fixed},
        // Far past either end of the calendar: Now stops at its ends instead of wrapping.
        {INT64_MAX, DateTime::MaxTicks},
        {INT64_MIN, 0},
    };
    for (const auto& c : cases) {
        // Each call replaces the offset before it instead of adding to it: after 3600, setting
        // -86400 gives exactly one day back. The two extreme offsets would overflow 64 bits if
        // simply turned into ticks, so they must end at MaxTicks and 0.
        DateTime::SetOffsetSeconds(c.seconds);
        EXPECT_EQ(DateTime::UtcNowTicks(), c.expected) << c.seconds;
    }
}

} // namespace
