/*
 * Checks the arithmetic that pays a factory or a generator for the time the game was closed.
 * ClosedSeconds turns two tick stamps into whole seconds, and SettleClosedTime turns those seconds
 * into items by changing the saved record in place and returning the amount made. The tables give
 * each record the same saved stamp and move only the present moment, so a row is one elapsed time
 * against one set of limits. Settling also moves the record's stamp, which is what keeps the same
 * stretch of time from being paid twice.
 */
#include "game/production/closed_time.h"

#include <cstdint>
#include <limits>

#include <gtest/gtest.h>

#include "engine/platform/date_time.h"

namespace {

using engine::DateTime;

// Stamps are counted in ticks, so every duration is multiplied up to ticks before it is added to
// one.
constexpr std::int64_t Second = DateTime::TicksPerSecond;
constexpr std::int64_t Hour = 3600 * Second;
// A plain 365 days; a hundred of these are 3,153,600,000 seconds, more than a 32-bit count can
// hold, which the century rows rely on.
constexpr std::int64_t Year = 365 * DateTime::TicksPerDay;
constexpr std::int32_t MaxCount = std::numeric_limits<std::int32_t>::max();
const std::int64_t Saved = DateTime::FromUtc(2026, 12, 25, 12, 0, 0);

game::FactoryData Factory(std::int32_t held, std::int32_t out, std::int64_t stamp = Saved) {
    game::FactoryData record;
    record.BuildKey = "Sawmill";
    record.InItemCount = held;
    record.OutItemCount = out;
    record.LastProductionTime = stamp;
    return record;
}

TEST(ClosedTime, ClosedSecondsAreWholeAndNeverNegative) {
    // The half second is cut off, not rounded: 25.5 s elapsed counts as 25.
    EXPECT_EQ(game::ClosedSeconds(Saved, Saved + 25 * Second + Second / 2), 25);
    EXPECT_EQ(game::ClosedSeconds(Saved, Saved), 0);
    EXPECT_EQ(game::ClosedSeconds(Saved, Saved - Year), 0) << "a clock set back is no time passed";
    // A corrupt stamp at either end of the range is no overflow.
    EXPECT_EQ(game::ClosedSeconds(std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::int64_t>::max()),
              static_cast<std::int64_t>(std::numeric_limits<std::uint64_t>::max() / Second));
    // With the ends swapped the present lies before the stamp, so the answer is 0, however large
    // the distance.
    EXPECT_EQ(game::ClosedSeconds(std::numeric_limits<std::int64_t>::max(), std::numeric_limits<std::int64_t>::min()), 0);
}

TEST(ClosedTime, AFactoryMakesWhatTimeHeldInputAndRoomForOutputAllow) {
    // Reads as 3 units in, 1 unit out, 10 seconds a cycle.
    const game::FactoryCycle threeForOne{3, 1, 10};
    struct Case {
        const char* what;
        game::FactoryCycle cycle;
        std::int32_t held;
        std::int32_t out;
        std::int64_t now;
        // Compared with the call's return value; the two fields after it are compared with the
        // record.
        std::int32_t cycles;
        std::int32_t heldAfter;
        std::int32_t outAfter;
    };
    // The smallest of three whole quotients decides: seconds over cycle time, held over input, and
    // room below MaxCount over output. In the first row 25/10 = 2 beats 10/3 = 3, so 6 units go
    // and 4 stay. With MaxCount - 12 already out and 5 made a cycle, room gives 12/5 = 2.
    const Case cases[] = {
        {"25 s give two cycles of the ten units", threeForOne, 10, 0, Saved + 25 * Second, 2, 4, 2},
        {"an unfinished cycle's seconds are dropped", threeForOne, 10, 5, Saved + 9 * Second, 0, 10, 5},
        {"an hour gives all the input allows", threeForOne, 10, 0, Saved + Hour, 3, 1, 3},
        {"a clock a year back takes and adds nothing", threeForOne, 10, 4, Saved - Year, 0, 10, 4},
        {"a clock a century ahead still stops at the input", threeForOne, 10, 4, Saved + 100 * Year, 3, 1, 7},
        {"a century over a full store of input", {1, 1, 1}, MaxCount, 0, Saved + 100 * Year, MaxCount, 0, MaxCount},
        {"output is never pushed past the largest count", {1, 5, 1}, 100, MaxCount - 12, Saved + Hour, 2, 98,
         MaxCount - 2},
        {"a negative held input from a bad record makes nothing", threeForOne, -7, 0, Saved + Hour, 0, -7, 0},
        {"a production time of 0 divides nothing", {3, 1, 0}, 10, 0, Saved + Hour, 0, 10, 0},
        {"a negative production time makes nothing", {3, 1, -10}, 10, 0, Saved + Hour, 0, 10, 0},
        {"an input count of 0 makes nothing", {0, 1, 10}, 10, 0, Saved + Hour, 0, 10, 0},
        {"a negative output count never removes output", {3, -1, 10}, 10, 5, Saved + Hour, 0, 10, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        game::FactoryData record = Factory(c.held, c.out);
        EXPECT_EQ(game::SettleClosedTime(record, c.cycle, c.now), c.cycles);
        EXPECT_EQ(record.InItemCount, c.heldAfter);
        EXPECT_EQ(record.OutItemCount, c.outAfter);
        // The stamp depends on the recipe, not on the yield: the row holding -7 makes nothing but
        // is still stamped with the present.
        EXPECT_EQ(record.LastProductionTime, c.cycle.IsValid() ? c.now : Saved)
            << "settled time is stamped; an unusable recipe leaves the record as saved";
    }
}

TEST(ClosedTime, ClosedTimeIsPaidOnce) {
    const game::FactoryCycle cycle{3, 1, 10};
    game::FactoryData factory = Factory(30, 0);
    // Two cycles use 20 of the 25 seconds; the stamp moves to the present, so the other 5 are not
    // carried over.
    EXPECT_EQ(game::SettleClosedTime(factory, cycle, Saved + 25 * Second), 2);
    EXPECT_EQ(game::SettleClosedTime(factory, cycle, Saved + 25 * Second), 0) << "settling again at once";
    EXPECT_EQ(game::SettleClosedTime(factory, cycle, Saved + 35 * Second), 1) << "only the ten seconds since";
    EXPECT_EQ(factory.OutItemCount, 3);

    game::ItemGeneratorData generator{"Berries", 0, Saved};
    // 200/30 gives 6, below the capacity of 10, so a second payment would show as a higher count.
    EXPECT_EQ(game::SettleClosedTime(generator, 10, 30, Saved + 200 * Second), 6);
    EXPECT_EQ(game::SettleClosedTime(generator, 10, 30, Saved + 200 * Second), 0);
    EXPECT_EQ(generator.Count, 6);
}

TEST(ClosedTime, AGeneratorFillsUpToItsCapacityAndNeverLosesItems) {
    struct Case {
        const char* what;
        std::int32_t count;
        std::int32_t capacity;
        std::int32_t productionTime;
        std::int64_t now;
        std::int32_t after;
    };
    // Made items are capped by the free room: 200 s are worth 6, but 7 of 10 leaves room for 3. A
    // count of 15 over a capacity of 10 has no room and must not be cut down to 10.
    const Case cases[] = {
        {"200 s at 30 s an item stop at the capacity", 7, 10, 30, Saved + 200 * Second, 10},
        {"59 s make one item", 7, 10, 30, Saved + 59 * Second, 8},
        {"a clock a year back makes nothing", 7, 10, 30, Saved - Year, 7},
        {"a clock a century ahead fills to the capacity", 0, 10, 1, Saved + 100 * Year, 10},
        {"a century into a huge capacity stays in range", 0, MaxCount, 1, Saved + 100 * Year, MaxCount},
        {"a count above the capacity is kept", 15, 10, 30, Saved + Hour, 15},
        {"a production time of 0 makes nothing", 7, 10, 0, Saved + Hour, 7},
        {"a negative production time makes nothing", 7, 10, -30, Saved + Hour, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        game::ItemGeneratorData record{"Berries", c.count, Saved};
        game::SettleClosedTime(record, c.capacity, c.productionTime, c.now);
        EXPECT_EQ(record.Count, c.after);
        EXPECT_EQ(record.LastProductionTime, c.productionTime > 0 ? c.now : Saved);
    }
}

} // namespace
