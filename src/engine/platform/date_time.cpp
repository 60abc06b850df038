/*
 * Converts between tick counts and calendar time, and supplies the current time. Now is read from
 * the test clock if one is set, otherwise from the system clock, and then shifted by the offset;
 * both settings are function-local statics that hold for the whole process. Calendar work goes
 * through std::chrono, whose system clock counts from 1970, so UnixEpochTicks is added or
 * subtracted at each crossing.
 */
#include "engine/platform/date_time.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <utility>

namespace engine {

namespace {

using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, DateTime::TicksPerSecond>>;

std::function<std::int64_t()>& TestClock() {
    static std::function<std::int64_t()> clock;
    return clock;
}

std::int64_t& OffsetTicks() {
    static std::int64_t offset = 0;
    return offset;
}

std::int64_t SystemNowTicks() {
    const auto now = std::chrono::time_point_cast<Ticks>(std::chrono::system_clock::now());
    return DateTime::UnixEpochTicks + now.time_since_epoch().count();
}

// Ticks as a time point on the system clock's (unix) epoch, in tick resolution.
std::chrono::sys_time<Ticks> ToSysTime(std::int64_t ticks) {
    return std::chrono::sys_time<Ticks>(Ticks(ticks - DateTime::UnixEpochTicks));
}

} // namespace

std::int64_t DateTime::UtcNowTicks() {
    const auto& clock = TestClock();
    const std::int64_t now = clock ? clock() : SystemNowTicks();
    // Without an offset the clock's value is returned as it is, with no clamping.
    if (OffsetTicks() == 0) {
        return now;
    }
    // Now lies within [0, MaxTicks] and the offset within ±MaxTicks, so the sum cannot overflow.
    return std::clamp<std::int64_t>(now + OffsetTicks(), 0, MaxTicks);
}

void DateTime::SetClockForTesting(std::function<std::int64_t()> clock) { TestClock() = std::move(clock); }

void DateTime::SetOffsetSeconds(std::int64_t seconds) {
    constexpr std::int64_t MaxSeconds = MaxTicks / TicksPerSecond;
    // Clamped before multiplying, so that even the largest int64 count of seconds cannot overflow
    // when turned into ticks.
    OffsetTicks() = std::clamp(seconds, -MaxSeconds, MaxSeconds) * TicksPerSecond;
}

double DateTime::SecondsBetween(std::int64_t fromTicks, std::int64_t toTicks) {
    // Subtracted as integers first: present-day tick counts are above 2^53, where a double no
    // longer holds every integer, while short differences convert exactly.
    return static_cast<double>(toTicks - fromTicks) / static_cast<double>(TicksPerSecond);
}

std::string DateTime::FormatUtcStamp(std::int64_t ticks) {
    using namespace std::chrono;
    const auto time = ToSysTime(ticks);
    // floor rounds towards the past, also before 1970, so time - day is never negative and lies
    // within one day.
    const auto day = floor<days>(time);
    const year_month_day date{day};
    const hh_mm_ss<seconds> clock{floor<seconds>(time - day)};
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%04d%02u%02uT%02d%02d%02dZ", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                  static_cast<int>(clock.hours().count()), static_cast<int>(clock.minutes().count()),
                  static_cast<int>(clock.seconds().count()));
    return buffer;
}

std::int64_t DateTime::FromUtc(int year, unsigned month, unsigned day, int hour, int minute, int second) {
    using namespace std::chrono;
    // Day 1 of the month plus (day - 1) days, so that overflowing days roll into the next month.
    const sys_days first{std::chrono::year{year} / std::chrono::month{1} / 1};
    // The cast comes before the subtraction, so month 0 gives -1 and lands in December of the year
    // before, instead of wrapping around as unsigned. Month 13 adds 12 months and lands in the
    // next January.
    const sys_days monthStart{year_month_day{first} + months{static_cast<int>(month) - 1}};
    const sys_days date = monthStart + days{static_cast<int>(day) - 1};
    const auto time = date + hours{hour} + minutes{minute} + seconds{second};
    return UnixEpochTicks + duration_cast<Ticks>(time.time_since_epoch()).count();
}

} // namespace engine
