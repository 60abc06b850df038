/*
 * Runs a timed item generator through whole launches of the game and checks the pile it shows and
 * saves. A test usually stamps a record with the current clock, jumps the clock ahead to stand for
 * time the game was closed, and then calls Start; Run instead moves clock and frames together to
 * stand for play. The bush makes one berry per 30 s up to 10, so an expected count is the elapsed
 * time divided by 30, rounded down and capped.
 */
#include "game/production/item_genrator_building.h"

#include <gtest/gtest.h>

#include "production_scene.h"
#include "support/test_support.h"

namespace {

using production_test::ProductionWorld;
using production_test::Record;
using production_test::Second;
using production_test::Session;
using production_test::Year;

class ItemGenratorBuildingTest : public ::testing::Test, protected ProductionWorld {
protected:
    // The body runs before the ProductionWorld base is destroyed, so the design and any running
    // session still exist when the level changes.
    ~ItemGenratorBuildingTest() override { design.bushCapacity.SetLevel(0); }
};

TEST_F(ItemGenratorBuildingTest, AFinishedGeneratorAddsTheClosedTimeUpToItsCapacityOnce) {
    struct Case {
        const char* what;
        std::int64_t closed;
        int count;
        int after;
    };
    // 200 s holds six whole 30 s cycles, and 7 + 6 = 13 is cut to 10; 59 s holds one, giving 8.
    const Case cases[] = {
        {"200 s at 30 s an item, capped", 200 * Second, 7, 10},
        {"59 s make one", 59 * Second, 7, 8},
        {"a clock a year back makes nothing and takes nothing", -Year, 7, 7},
        {"a clock a century ahead fills it and no more", 100 * Year, 0, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Taken before the clock moves, so the record looks written c.closed ago; a negative value
        // puts the stamp in the future.
        const std::int64_t stamp = clock.now;
        clock.Advance(c.closed);
        Session& game = Start(Record(stamp, 0, 0, c.count));
        EXPECT_EQ(game.BushRecord().Count, c.after);
        EXPECT_EQ(game.bushDisplay->text.GetText(), std::to_string(c.after) + "/10");
        EXPECT_EQ(game.bushDisplay->icon.Sprite(), "berry");
        EXPECT_EQ(game.generator->IsMaking(), c.after < 10);

        // No time passes here, so a stamp left behind by the first launch would pay the same
        // closed time twice. Restart destroys the session that game refers to; use only again from
        // here on.
        Session& again = Restart();
        EXPECT_EQ(again.BushRecord().Count, c.after) << "saved and started again at once";
        // Ends the session before the next case moves the clock, so its closing save happens at
        // this case's time.
        session.reset();
    }
}

TEST_F(ItemGenratorBuildingTest, AnUnfinishedGeneratorMakesNothingUntilItsBuildingIsFinished) {
    const std::int64_t stamp = clock.now;
    clock.Advance(3600 * Second);
    Session& game = Start(Record(stamp, 0, 0, 2, false));
    // Two full cycles of play, so an unchanged count means making is held back and not merely
    // late.
    game.Run(60.0, clock);
    EXPECT_FALSE(game.generator->IsEnabled());
    EXPECT_EQ(game.BushRecord().Count, 2);

    // By now 3660 s have passed since the stamp, enough for 122 berries, but there is room for
    // only 8.
    game.bush->CompletedConstruction();
    EXPECT_EQ(game.BushRecord().Count, 10) << "the hour since the record's stamp, capped";
    EXPECT_TRUE(game.generator->IsEnabled());
}

TEST_F(ItemGenratorBuildingTest, ItFillsOneItemPerCycleAndStartsAgainAfterAnUpgrade) {
    Session& game = Start(Record(clock.now, 0, 0, 8));
    game.Run(15.0, clock);
    EXPECT_EQ(game.BushRecord().Count, 8);
    // 31 s in all: the extra second keeps the check clear of the exact frame on which the 30 s
    // item falls due.
    game.Run(16.0, clock);
    EXPECT_EQ(game.BushRecord().Count, 9);
    EXPECT_EQ(game.bushDisplay->text.GetText(), "9/10");
    game.Run(30.0, clock);
    EXPECT_EQ(game.BushRecord().Count, 10);
    EXPECT_FALSE(game.generator->IsMaking());
    game.Run(90.0, clock);
    EXPECT_EQ(game.BushRecord().Count, 10) << "full stays full";

    // The upgrade is made on the shared design value, and the display must follow without a frame
    // being run.
    design.bushCapacity.Upgrade();
    EXPECT_EQ(game.bushDisplay->text.GetText(), "10/15") << "the new capacity shows at once";
    game.runtime.Step(production_test::Frame);
    EXPECT_TRUE(game.generator->IsMaking()) << "a full generator starts again on the next frame";
    game.Run(31.0, clock);
    EXPECT_EQ(game.BushRecord().Count, 11);
}

TEST_F(ItemGenratorBuildingTest, TimeSpentFullWhileTheGameRanIsNotPaidAgainAsClosedTime) {
    Session& game = Start(Record(clock.now, 0, 0, 10));
    // Ten minutes would be worth 20 berries if the time spent full were still counted from the old
    // stamp.
    game.Run(600.0, clock);
    ASSERT_FALSE(game.generator->IsMaking());

    // Emptied after ten minutes full, then closed ten seconds later for ten more.
    EXPECT_EQ(game.generatorStack->DecreaseItem(10), 10);
    game.Run(10.0, clock);
    clock.Advance(10 * Second);
    Session& again = Restart();
    EXPECT_EQ(again.BushRecord().Count, 0) << "20 s since making restarted: short of one 30 s item";
}

TEST_F(ItemGenratorBuildingTest, AnUnusableProductionTimeIsLoggedAndMakesNothing) {
    test_support::LogCapture log;
    const std::int64_t stamp = clock.now;
    clock.Advance(3600 * Second);
    // The capture is already in place, so an error logged while the session is being built is seen
    // too.
    Session& game = Start(Record(stamp, 0, 0, 3), [](game::FactoryBuilding& /*factory*/,
                                                     game::ItemGenratorBuilding& generator) {
        generator.productionTime = -5;
    });
    game.Run(60.0, clock);
    EXPECT_TRUE(log.Has(engine::LogLevel::Error, {"Bush", "productionTime"}));
    EXPECT_EQ(game.BushRecord().Count, 3);
    // The stamp must not move either: the elapsed hour is neither paid out nor used up.
    EXPECT_EQ(game.BushRecord().LastProductionTime, stamp);
    EXPECT_FALSE(game.generator->IsEnabled());
}

} // namespace
