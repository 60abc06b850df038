#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace engine {

// The current UTC date and time as a count of 100-nanosecond ticks since 0001-01-01 00:00:00 UTC in the
// proleptic Gregorian calendar (the .NET convention that saved production times use). Valid ticks lie in
// [0, MaxTicks]; the helpers below assume that range.
//
// Now comes from an injectable clock so that tests can fix it. The clock is process-wide state and, like
// the rest of the game, is meant to be used from the main thread only.
class DateTime {
public:
    static constexpr std::int64_t TicksPerSecond = 10'000'000;
    static constexpr std::int64_t TicksPerDay = TicksPerSecond * 86'400;
    // 1970-01-01 00:00:00 UTC.
    static constexpr std::int64_t UnixEpochTicks = 621'355'968'000'000'000;
    // 9999-12-31 23:59:59.9999999 UTC.
    static constexpr std::int64_t MaxTicks = 3'155'378'975'999'999'999;

    [[nodiscard]] static std::int64_t UtcNowTicks();
    // An empty function restores the system clock.
    static void SetClockForTesting(std::function<std::int64_t()> clock);
    // Moves Now by whole seconds, back (negative) or ahead, whichever clock is in use, staying within
    // [0, MaxTicks]; 0 undoes it. For trying out how the game takes a clock changed while it was closed.
    static void SetOffsetSeconds(std::int64_t seconds);

    // Positive when toTicks is later.
    [[nodiscard]] static double SecondsBetween(std::int64_t fromTicks, std::int64_t toTicks);

    // "20261222T210455Z": basic ISO 8601, whole seconds (truncated), no colons, so it fits in a file name.
    [[nodiscard]] static std::string FormatUtcStamp(std::int64_t ticks);

    // Ticks of a UTC calendar time; month 1-12, day 1-31. Out-of-range fields roll over as in the
    // proleptic calendar (day 32 of January is February 1st).
    [[nodiscard]] static std::int64_t FromUtc(int year, unsigned month, unsigned day, int hour = 0, int minute = 0,
                                              int second = 0);

    [[nodiscard]] static std::int64_t FromUnixSeconds(std::int64_t seconds) {
        return UnixEpochTicks + seconds * TicksPerSecond;
    }
};

} // namespace engine
