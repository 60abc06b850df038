/*
 * Runs a sawmill inside a small game session and checks that its saved record, its displays, its
 * pile of planks and its running state agree. A test starts a session from a record, moves time by
 * running the session or by advancing the clock alone, and reads the results; advancing the clock
 * alone plays the part of the closed game. Restarting carries the saved record into a new session,
 * where the catch-up settles the time in between. The recipe throughout is 3 wood for 1 plank in
 * 10 seconds, with room for 20 wood at first.
 */
#include "game/production/factory_building.h"

#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

#include "game/transfer/i_required_item_transfer.h"
#include "production_scene.h"
#include "support/test_support.h"

namespace {

using production_test::Frame;
using production_test::ProductionWorld;
using production_test::Record;
using production_test::Second;
using production_test::Session;
using production_test::Year;

// A character's bag of wood, delivering to whatever it is pointed at.
class WoodBag final : public engine::Behaviour, public game::IRequiredItemTransfer {
public:
    // Not owned; while it is null the bag reports no required items.
    game::ItemRequirementController* destination = nullptr;
    int wood = 0;

    // Hands out the destination's own list instead of a copy, so the bag asks for whatever the
    // requirement lists at that moment.
    [[nodiscard]] const std::vector<game::ItemInfo>* GetRequiredItems() override {
        return destination != nullptr ? &destination->GetRequiredItems() : nullptr;
    }
    [[nodiscard]] int GetItemCount(std::string_view /*itemName*/) override { return wood; }
    // Gives at most what is left and returns the amount really taken: asked for 5 with 2 in the
    // bag, it returns 2 and ends at 0. The item name is ignored because the bag holds wood only.
    int DecreaseItem(std::string_view /*itemName*/, int count) override {
        const int taken = std::min(count, wood);
        wood -= taken;
        return taken;
    }
    [[nodiscard]] bool IsAvailable() override { return true; }
};

// googletest builds a new fixture for each test, so a session or clock change does not reach the
// next one.
class FactoryBuildingTest : public ::testing::Test, protected ProductionWorld {};

TEST_F(FactoryBuildingTest, StartingCatchesUpTheClosedTimeOnceAndShowsTheCounts) {
    struct Case {
        const char* what;
        std::int64_t closed;
        int held;
        int planks;
        bool running;
    };
    // From 10 wood, 25 s pay two cycles and leave 4, enough to start a third. An hour is worth 360
    // cycles, but the wood covers 3 and leaves 1, so the factory stays idle.
    const Case cases[] = {
        {"25 s: two cycles, and the third starts at once", 25 * Second, 4, 2, true},
        {"an hour: all the input allows, then idle", 3600 * Second, 1, 3, false},
        {"a clock a year back: nothing taken, nothing made", -Year, 10, 0, true},
        {"a clock a century ahead: still only what the input allows", 100 * Year, 1, 3, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Taken before the clock moves, so each row measures its closed time from wherever the
        // previous row left the clock.
        const std::int64_t stamp = clock.now;
        clock.Advance(c.closed);
        Session& game = Start(Record(stamp, 10, 0, 0));

        EXPECT_EQ(game.SawmillRecord().InItemCount, c.held);
        EXPECT_EQ(game.SawmillRecord().OutItemCount, c.planks);
        EXPECT_EQ(game.inDisplay->text.GetText(), std::to_string(c.held) + "/20");
        EXPECT_EQ(game.outDisplay->text.GetText(), std::to_string(c.planks));
        EXPECT_EQ(game.inDisplay->icon.Sprite(), "wood");
        EXPECT_EQ(game.outDisplay->icon.Sprite(), "plank");
        EXPECT_EQ(game.ShownPileParts(), c.planks) << "one pile part per plank";
        // One stop event is expected even in rows that end up running, since the factory is set
        // idle before its first cycle.
        EXPECT_EQ(game.stopEvents, 1) << "set up idle";
        EXPECT_EQ(game.factory->IsProduction(), c.running) << "the first frame starts a cycle when input allows";
        EXPECT_EQ(game.factoryBar->IsShown(), c.running);

        // Saved and started again at once: the settled time is not paid a second time.
        Session& again = Restart();
        // No time passes between the sessions, so any change here would mean that the catch-up
        // paid the same stretch again.
        EXPECT_EQ(again.SawmillRecord().InItemCount, c.held);
        EXPECT_EQ(again.SawmillRecord().OutItemCount, c.planks);
        // Ends this row's session before the next row moves the clock.
        session.reset();
    }
}

TEST_F(FactoryBuildingTest, ACycleRunsOnTheGameClockAndTheFactoryStopsWhenInputRunsShort) {
    // 7 wood covers two cycles, 7 to 4 to 1, and the last unit cannot start a third.
    Session& game = Start(Record(clock.now, 7, 0, 0));
    ASSERT_TRUE(game.factory->IsProduction());
    EXPECT_EQ(game.runningEvents, 1);
    EXPECT_EQ(game.SawmillRecord().LastProductionTime, clock.now) << "stamped with the cycle's start";

    game.Run(5.0, clock);
    // Half of a ten-second cycle; the tolerance of 0.02 allows 0.2 s of drift from stepping in
    // frames.
    EXPECT_NEAR(game.factoryBar->Progress(), 0.5f, 0.02f);
    EXPECT_EQ(game.SawmillRecord().InItemCount, 7) << "input is taken when a cycle ends";

    // Brings the total to 10.5 s, just past the end of the first cycle, so the result does not
    // hang on the exact frame.
    game.Run(5.5, clock);
    EXPECT_EQ(game.SawmillRecord().InItemCount, 4);
    EXPECT_EQ(game.SawmillRecord().OutItemCount, 1);
    EXPECT_EQ(game.inDisplay->text.GetText(), "4/20");
    EXPECT_EQ(game.outDisplay->text.GetText(), "1");

    game.Run(10.0, clock);
    EXPECT_EQ(game.SawmillRecord().OutItemCount, 2);
    game.Run(1.0, clock);
    EXPECT_FALSE(game.factory->IsProduction()) << "one unit left is short of a cycle";
    EXPECT_FALSE(game.factoryBar->IsShown());
    EXPECT_EQ(game.runningEvents, 1) << "ran without a break between cycles";
    // One stop from setting up and one from running out of wood; a stop between the two cycles
    // would make it three.
    EXPECT_EQ(game.stopEvents, 2);
    EXPECT_EQ(game.ShownPileParts(), 2);
}

TEST_F(FactoryBuildingTest, AGameClosedMidCycleFinishesThatCycleFromItsRealStart) {
    Start(Record(clock.now, 10, 0, 0));
    session->Run(6.0, clock);
    // Read before closing, to show below that the catch-up moves the stamp on from the start of
    // the interrupted cycle.
    const std::int64_t cycleStart = session->SawmillRecord().LastProductionTime;

    // 5 s alone would not make a plank. Counted from the cycle's start, 6 + 5 = 11 s cover one
    // whole cycle, taking the wood from 10 to 7.
    clock.Advance(5 * Second);
    Session& again = Restart();
    EXPECT_EQ(again.SawmillRecord().InItemCount, 7) << "6 s before closing and 5 s closed make the cycle";
    EXPECT_EQ(again.SawmillRecord().OutItemCount, 1);
    EXPECT_GT(again.SawmillRecord().LastProductionTime, cycleStart);

    // Closing at once after the catch-up pays nothing again.
    Session& third = Restart();
    EXPECT_EQ(third.SawmillRecord().OutItemCount, 1);
}

TEST_F(FactoryBuildingTest, TheFactoryAsksOnlyForWhatFitsUnderItsCapacity) {
    Session& game = Start(Record(clock.now, 18, 0, 0));
    auto& bag = game.scene.CreateGameObject("Player").AddComponent<WoodBag>();
    auto& sender = game.scene.CreateGameObject("Player Sender").AddComponent<game::ItemSender>();
    // The sender builds each flying item from this template, which carries little more than the
    // component that does the transfer.
    sender.transfaredItemTemplate = {"Flying Item",
                                     [](engine::GameObject& root) { root.AddComponent<game::TransfaredItem>(); }};
    bag.wood = 50;
    bag.destination = game.requirement;
    game.runtime.Step(Frame);

    ASSERT_EQ(game.requirement->GetRequiredItems().size(), 1u);
    EXPECT_EQ(game.requirement->GetRequiredItems().front().Item, &design.wood);
    // Room is capacity less stock: 20 - 18 = 2, although the bag offers 50.
    EXPECT_EQ(game.requirement->GetRequiredItems().front().Count, 2);

    (void)sender.StartRequiredItemsTransfer(bag, *game.factoryReceiver);
    game.Run(3.0, clock);
    EXPECT_EQ(bag.wood, 48) << "only the two that fit left the bag";
    // Wood turned into planks is counted back at 3 a plank, so the total of 20 holds whether or
    // not a cycle has ended.
    EXPECT_EQ(game.SawmillRecord().InItemCount + 3 * game.SawmillRecord().OutItemCount, 20);
    EXPECT_EQ(game.inDisplay->text.GetText(), "20/20");

    // Raising the capacity shows at once and asks for the new room.
    design.sawmillCapacity.Upgrade();
    EXPECT_EQ(game.inDisplay->text.GetText(), "20/30");
    // The new room is 30 - 20 = 10, asked for without another frame being run.
    EXPECT_EQ(game.requirement->GetRequiredItems().front().Count, 10);
    design.sawmillCapacity.SetLevel(0);
}

TEST_F(FactoryBuildingTest, EachOutputUnitShowsOneMorePilePartAndAFullPileStaysFull) {
    // With no wood no cycle can start, so the plank counts written below are changed by nothing
    // else.
    Session& game = Start(Record(clock.now, 0, 0, 0));
    for (const bool ceiling : {false, true}) {
        // Pile sizes whose shares lose a part to float rounding when taken plainly (7 of 23).
        for (const int size : {5, 13, 21, 23}) {
            std::vector<game::PartController::Part> parts(static_cast<std::size_t>(size));
            for (game::PartController::Part& part : parts) {
                part.partObject = game.scene.CreateGameObject("Plank", &game.pile->GetTransform()).SelfRef();
            }
            // Replaces the pile's whole list, so each size is tested with exactly that many parts.
            game.pile->SetParts(std::move(parts));
            game.pile->ceiling = ceiling;
            // Goes two planks past the size to cover an overfull pile: 25 planks on 23 parts must
            // show 23.
            for (int planks = 0; planks <= size + 2; ++planks) {
                game.SawmillRecord().OutItemCount = planks;
                // The count is written straight into the record, so the display and pile have to
                // be refreshed by hand.
                game.factory->UpdateOutUI();
                // Both rounding modes must give the same whole number. A share landing just under
                // 7 of 23 would show 6 when truncated, and one landing just over would show 8 when
                // rounded up.
                EXPECT_EQ(game.ShownPileParts(), std::min(planks, size))
                    << planks << " of " << size << (ceiling ? " rounded up" : " truncated");
            }
        }
    }
}

TEST_F(FactoryBuildingTest, CompletingProductionsAtOnceKeepsTheInputShortOfACycle) {
    // 11 wood makes three cycles, using 9 and leaving 2; four seconds in, the first of them is
    // still unfinished.
    Session& game = Start(Record(clock.now, 11, 0, 0));
    game.Run(4.0, clock);
    ASSERT_TRUE(game.factory->IsProduction());

    game.factory->CompleteProductions();
    EXPECT_EQ(game.SawmillRecord().InItemCount, 2);
    EXPECT_EQ(game.SawmillRecord().OutItemCount, 3);
    EXPECT_FALSE(game.factory->IsProduction());
    EXPECT_EQ(game.outDisplay->text.GetText(), "3");

    // The cycle that was running is among the three: its end must not take input again.
    game.Run(20.0, clock);
    // 20 s is far more than the 6 s the interrupted cycle had left, so an end still pending would
    // have come by now.
    EXPECT_EQ(game.SawmillRecord().InItemCount, 2);
    EXPECT_EQ(game.SawmillRecord().OutItemCount, 3);
}

TEST_F(FactoryBuildingTest, AnUnusableRecipeIsLoggedMakesNothingAndKeepsTheRecord) {
    // Created before the session so that errors logged while the factory starts are captured too.
    test_support::LogCapture log;
    const std::int64_t stamp = clock.now;
    // A full hour with 10 wood would pay three cycles under a working recipe, so unchanged counts
    // come from the recipe and not from a lack of time.
    clock.Advance(3600 * Second);
    Start(Record(stamp, 10, 4, 0),
          [](game::FactoryBuilding& factory, game::ItemGenratorBuilding& /*generator*/) { factory.productionTime = 0; });
    session->Run(30.0, clock);

    EXPECT_TRUE(log.Has(engine::LogLevel::Error, {"Sawmill", "productionTime"}));
    EXPECT_EQ(session->SawmillRecord().InItemCount, 10);
    EXPECT_EQ(session->SawmillRecord().OutItemCount, 4);
    // The stamp stays at the saved moment, so the unpaid hour is not marked as settled.
    EXPECT_EQ(session->SawmillRecord().LastProductionTime, stamp);
    // There is room for 10 more wood, yet the request is 0, so deliveries do not vanish into a
    // factory that cannot use them.
    EXPECT_EQ(session->requirement->GetRequiredItems().front().Count, 0) << "no input is given to a dead factory";
    EXPECT_EQ(session->inDisplay->text.GetText(), "10/20");
}

} // namespace
