/*
 * Checks how the autoplay bot chooses its next goal from a snapshot of the game, the BotView, and
 * from what it remembers, the BotMemory. Most tests start from the view built by Island, change
 * what the case is about, call ChooseBotGoal and compare the goal's kind and often its target. The
 * choice is made from plain data, so no scene is set up. Only the last test plays several frames,
 * feeding each goal back through Remember. Expected targets depend on the coordinates in Island,
 * so moving an object there changes many cases.
 */
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/autoplay_bot.h"

namespace {

using app::BotGoal;
using app::BotView;
using Kind = BotGoal::Kind;

// A player at the origin with a bag of 10, a spot at (5, 0, 5), two trees and a rock.
BotView Island(std::vector<BotView::Wanted> wanted, std::vector<BotView::Wanted> bag) {
    BotView view;
    view.hasPlayer = true;
    view.capacity = 10;
    view.bag = std::move(bag);
    // Summed from view.bag because `bag` has been moved from. A test that changes the bag
    // afterwards has to set bagCount itself.
    for (const BotView::Wanted& entry : view.bag) {
        view.bagCount += entry.count;
    }
    // The trees stand 8 and 3 away and the rock 4. The nearer tree is listed second, so a choice
    // by list order instead of distance would be noticed.
    view.harvestables = {{{8.0f, 0.0f, 0.0f}, "Wood"}, {{3.0f, 0.0f, 0.0f}, "Wood"}, {{-4.0f, 0.0f, 0.0f}, "Stone"}};
    view.deliverySpots = {{{5.0f, 0.0f, 5.0f}, std::move(wanted)}};
    return view;
}

// An entry in leftIslands means the bot has left that island; its value tells whether something
// was still wanted there. The list of unreachable places is not a parameter, and tests that need
// it set it on the result.
app::BotMemory Memory(std::optional<engine::Vector3> harvesting, std::optional<engine::Vector3> deliveringTo,
                      std::map<int, bool> leftIslands = {}) {
    app::BotMemory memory;
    memory.harvesting = harvesting;
    memory.deliveringTo = deliveringTo;
    memory.leftIslands = std::move(leftIslands);
    return memory;
}

TEST(ChooseBotGoal, FillsTheBagWithWhatTheSpotLacksAndDeliversWhenFullOrEnough) {
    struct Case {
        const char* name;
        BotView view;
        Kind kind;
        engine::Vector3 target;
    };
    // The stone lies nearer, at 0.5 against about 1.4 for the wood, but only wood is wanted, so
    // the wood has to win.
    BotView withLyingWood = Island({{"Wood", 10}}, {});
    withLyingWood.groundItems = {{{1.0f, 0.0f, 1.0f}, "Wood"}, {{0.5f, 0.0f, 0.0f}, "Stone"}};
    BotView woodTooFar = Island({{"Wood", 10}}, {});
    woodTooFar.groundItems = {{{20.0f, 0.0f, 0.0f}, "Wood"}};
    // Clearing removes the rock as well, so the wood lying 20 away is the only thing left to
    // fetch.
    BotView noTrees = Island({{"Wood", 2}}, {});
    noTrees.harvestables.clear();
    noTrees.groundItems = {{{20.0f, 0.0f, 0.0f}, "Wood"}};
    // The amounts decide each case. Wanting 4 with 6 carried delivers although the bag of 10 has
    // room, since nothing more is lacking. With 3 of 3 wood carried, the 2 stones send the bot to
    // the rock 4 away, past the tree at 3. Ten coins leave no room for the wood that is wanted,
    // hence Stuck, while an entry wanting 0 counts as nothing wanted, hence Finished even with 3
    // wood in the bag.
    const std::vector<Case> cases{
        {"nearest tree for wood", Island({{"Wood", 10}}, {}), Kind::Harvest, {3.0f, 0.0f, 0.0f}},
        {"the rock once the wood is carried", Island({{"Wood", 3}, {"Stone", 2}}, {{"Wood", 3}}), Kind::Harvest,
         {-4.0f, 0.0f, 0.0f}},
        {"lying wood before a tree", withLyingWood, Kind::PickUp, {1.0f, 0.0f, 1.0f}},
        {"a far item waits while a tree stands", woodTooFar, Kind::Harvest, {3.0f, 0.0f, 0.0f}},
        {"a far item when it is the only source", noTrees, Kind::PickUp, {20.0f, 0.0f, 0.0f}},
        {"a full bag goes to the spot", Island({{"Wood", 30}}, {{"Wood", 10}}), Kind::Deliver, {5.0f, 0.0f, 5.0f}},
        {"all that is lacking is carried", Island({{"Wood", 4}}, {{"Wood", 6}}), Kind::Deliver, {5.0f, 0.0f, 5.0f}},
        {"what no object gives is delivered as far as carried", Island({{"Coin", 5}}, {{"Coin", 2}}), Kind::Deliver,
         {5.0f, 0.0f, 5.0f}},
        {"a bag full of unwanted items", Island({{"Wood", 5}}, {{"Coin", 10}}), Kind::Stuck, {0.0f, 0.0f, 0.0f}},
        {"nothing gives what is wanted", Island({{"Coin", 5}}, {}), Kind::Stuck, {0.0f, 0.0f, 0.0f}},
        {"nothing is wanted", Island({{"Wood", 0}}, {{"Wood", 3}}), Kind::Finished, {0.0f, 0.0f, 0.0f}},
    };
    for (const Case& c : cases) {
        const BotGoal goal = app::ChooseBotGoal(c.view);
        EXPECT_EQ(goal.kind, c.kind) << c.name << ": " << goal.Description();
        // Stuck and Finished lead nowhere, so there is no target to compare.
        if (goal.kind != Kind::Stuck && goal.kind != Kind::Finished) {
            EXPECT_EQ(goal.target, c.target) << c.name;
        }
    }
}

TEST(ChooseBotGoal, SeesADeliveryAndAHarvestThrough) {
    // 6 of 10 places are taken and 10 wood are wanted, so both filling up and delivering make
    // sense; only the memory tips the choice.
    BotView view = Island({{"Wood", 10}}, {{"Wood", 6}});
    EXPECT_EQ(app::ChooseBotGoal(view).kind, Kind::Harvest) << "a bag that is not full is filled first";
    const app::BotMemory delivering = Memory({}, engine::Vector3(5.0f, 0.0f, 5.0f));
    EXPECT_EQ(app::ChooseBotGoal(view, delivering).kind, Kind::Deliver)
        << "a delivery under way goes on while the bag holds what is wanted";
    // The entry stays with count 0 and bagCount is reset by hand. A remembered delivery must not
    // hold the bot once it has nothing to hand over.
    view.bag = {{"Wood", 0}};
    view.bagCount = 0;
    EXPECT_EQ(app::ChooseBotGoal(view, delivering).kind, Kind::Harvest);

    // The tree at 8 is kept although another stands at 3; otherwise the bot could drop a tree half
    // done.
    const BotGoal further = app::ChooseBotGoal(view, Memory(engine::Vector3(8.0f, 0.0f, 0.0f), {}));
    EXPECT_EQ(further.target, engine::Vector3(8.0f, 0.0f, 0.0f)) << "the object being worked on, not the nearest";
    // No object stands at 7, so the remembered place no longer counts and the tree at 3 is chosen.
    const BotGoal fallen = app::ChooseBotGoal(view, Memory(engine::Vector3(7.0f, 0.0f, 0.0f), {}));
    EXPECT_EQ(fallen.target, engine::Vector3(3.0f, 0.0f, 0.0f)) << "once it is gone, the nearest again";
}

TEST(ChooseBotGoal, TheFirstSpotThatWantsAnythingIsTheGoal) {
    BotView view = Island({}, {{"Wood", 10}});
    // The first spot wants 0 and is passed over. The second wins by its place in the list,
    // although the third wants more, 9 against 4.
    view.deliverySpots = {{{1.0f, 0.0f, 0.0f}, {{"Wood", 0}}}, {{2.0f, 0.0f, 0.0f}, {{"Wood", 4}}},
                          {{3.0f, 0.0f, 0.0f}, {{"Wood", 9}}}};
    const BotGoal goal = app::ChooseBotGoal(view);
    EXPECT_EQ(goal.kind, Kind::Deliver);
    EXPECT_EQ(goal.target, engine::Vector3(2.0f, 0.0f, 0.0f));
}

// The spots are worked in order, but a spot the bot can do nothing for does not hold up the others.
TEST(ChooseBotGoal, WorksTheFirstSpotItCanDoSomethingFor) {
    struct Case {
        const char* name;
        BotView view;
        app::BotMemory memory;
        Kind kind;
        engine::Vector3 target;
    };
    // Both spots are equally far from the player, about 7.07, so distance cannot explain which one
    // is chosen.
    const engine::Vector3 first(5.0f, 0.0f, 5.0f);
    const engine::Vector3 second(-5.0f, 0.0f, 5.0f);
    const auto twoSpots = [&](std::vector<BotView::Wanted> firstWants, std::vector<BotView::Wanted> secondWants,
                              std::vector<BotView::Wanted> bag) {
        BotView view = Island(std::move(firstWants), std::move(bag));
        // Added behind the spot from Island, so that one stays first in the working order.
        view.deliverySpots.push_back({second, std::move(secondWants)});
        return view;
    };
    BotView stumps = Island({{"Wood", 4}}, {});
    // The false flag marks an object that is cut down; the stumps lie 2 and 6 away.
    stumps.harvestables = {{{2.0f, 0.0f, 0.0f}, "Wood", false}, {{6.0f, 0.0f, 0.0f}, "Wood", false}};
    BotView stumpAndTree = stumps;
    // At 9 this is the farthest of the three, so only its standing can make it the choice.
    stumpAndTree.harvestables.push_back({{9.0f, 0.0f, 0.0f}, "Wood", true});
    // Cases four to six belong together. With 3 wood in the bag and a delivery to the second spot
    // remembered, the bot delivers there; without that memory it goes to the rock for the first
    // spot's 7 stones; and when the second spot wants 0, the memory no longer counts and the rock
    // is chosen again.
    const std::vector<Case> cases{
        {"what nothing gives waits", twoSpots({{"Coin", 5}}, {{"Wood", 3}}, {}), {}, Kind::Harvest,
         {3.0f, 0.0f, 0.0f}},
        {"a full bag goes where it is wanted", twoSpots({{"Stone", 7}}, {{"Wood", 4}}, {{"Wood", 10}}), {},
         Kind::Deliver, second},
        {"what is carried is brought though nothing here gives it",
         twoSpots({{"Coin", 5}}, {{"Wood", 3}}, {{"Coin", 2}}), {}, Kind::Deliver, first},
        {"a delivery under way beats an earlier spot",
         twoSpots({{"Stone", 7}}, {{"Wood", 4}}, {{"Wood", 3}}), Memory({}, second),
         Kind::Deliver, second},
        {"without one the earlier spot is filled", twoSpots({{"Stone", 7}}, {{"Wood", 4}}, {{"Wood", 3}}), {},
         Kind::Harvest, {-4.0f, 0.0f, 0.0f}},
        {"a delivery ends when its spot wants nothing", twoSpots({{"Stone", 7}}, {{"Wood", 0}}, {{"Wood", 3}}),
         Memory({}, second), Kind::Harvest, {-4.0f, 0.0f, 0.0f}},
        {"all cut down: wait by the nearest to grow back", stumps, {}, Kind::Harvest, {2.0f, 0.0f, 0.0f}},
        {"a standing one before a nearer stump", stumpAndTree, {}, Kind::Harvest, {9.0f, 0.0f, 0.0f}},
    };
    for (const Case& c : cases) {
        const BotGoal goal = app::ChooseBotGoal(c.view, c.memory);
        EXPECT_EQ(goal.kind, c.kind) << c.name << ": " << goal.Description();
        EXPECT_EQ(goal.target, c.target) << c.name;
    }
}

// What the floor was found not to reach is left for the rest, and nothing is stuck for it while
// something else can be done.
TEST(ChooseBotGoal, GoesWhereTheFloorReaches) {
    struct Case {
        const char* name;
        std::vector<engine::Vector3> unreachable;
        Kind kind;
        engine::Vector3 target;
    };
    const engine::Vector3 first(5.0f, 0.0f, 5.0f);
    const engine::Vector3 second(-5.0f, 0.0f, 5.0f);
    BotView view = Island({{"Wood", 4}}, {{"Wood", 10}});
    view.deliverySpots.push_back({second, {{"Wood", 4}}});
    // This spot can be reached but wants stone, and the bag is full with 10 wood. It therefore
    // offers no way out when both wood spots are cut off, and the last case is Stuck.
    view.deliverySpots.push_back({{0.0f, 0.0f, 9.0f}, {{"Stone", 2}}});
    const std::vector<Case> cases{
        {"the first spot", {}, Kind::Deliver, first},
        {"the next spot when the first is cut off", {first}, Kind::Deliver, second},
        {"a full bag with nowhere to go", {first, second}, Kind::Stuck, {0.0f, 0.0f, 0.0f}},
    };
    for (const Case& c : cases) {
        // A delivery to the first spot is under way in every case, so the second case also shows
        // that an unreachable spot ends a delivery.
        app::BotMemory memory = Memory({}, first);
        memory.unreachable = c.unreachable;
        const BotGoal goal = app::ChooseBotGoal(view, memory);
        EXPECT_EQ(goal.kind, c.kind) << c.name << ": " << goal.Description();
        EXPECT_EQ(goal.target, c.target) << c.name;
    }

    BotView gathering = Island({{"Wood", 4}}, {});
    app::BotMemory memory;
    // Marks the tree at 3, which would otherwise be chosen, and leaves the one at 8.
    memory.unreachable = {{3.0f, 0.0f, 0.0f}};
    EXPECT_EQ(app::ChooseBotGoal(gathering, memory).target, engine::Vector3(8.0f, 0.0f, 0.0f))
        << "the further tree when the nearer is cut off";
    // Nothing is wanted here and the only dock is marked as out of reach, so the goal is Finished
    // where an open dock would give Sail.
    BotView sailing = Island({}, {});
    sailing.docks = {{{0.0f, 0.0f, -6.0f}, 1}};
    sailing.routes = {{0, 1}};
    memory.unreachable = {{0.0f, 0.0f, -6.0f}};
    EXPECT_EQ(app::ChooseBotGoal(sailing, memory).kind, Kind::Finished) << "no way to the dock";
}

// Islands 0 - 1 - 2 in a row by boat; the bot is on island 0 with a dock to island 1 at (0, 0, -6).
BotView FirstOfThreeIslands(std::vector<BotView::Wanted> wanted) {
    BotView view = Island(std::move(wanted), {});
    view.docks = {{{0.0f, 0.0f, -6.0f}, 1}};
    view.routes = {{0, 1}, {1, 2}};
    return view;
}

TEST(ChooseBotGoal, SailsOnlyWhenNothingHereCanProgressAndOnlyTowardAnIslandNotLeft) {
    struct Case {
        const char* name;
        BotView view;
        std::map<int, bool> left;
        Kind kind;
    };
    // Wood is wanted and trees stand near, so this shows that being aboard comes before any work.
    BotView aboard = FirstOfThreeIslands({{"Wood", 5}});
    aboard.sailing = true;
    // The routes still name island 1; without a dock in view they are not enough to sail.
    BotView noDock = FirstOfThreeIslands({});
    noDock.docks.clear();
    // The value in `left` separates the two endings. With islands 1 and 2 left as false nothing is
    // wanted anywhere, so Finished; with 2 as true something still is, so Stuck. The mark {0,
    // true} belongs to the island the bot stands on and is ignored, since the view itself shows
    // that nothing is wanted here. With only 1 left, the dock to it is still taken as the way to
    // 2.
    const std::vector<Case> cases{
        {"work here comes first", FirstOfThreeIslands({{"Wood", 5}}), {}, Kind::Harvest},
        {"aboard, the stick is let go", aboard, {}, Kind::Aboard},
        {"all done here: to the next island", FirstOfThreeIslands({}), {}, Kind::Sail},
        {"what nothing here gives is no reason to stay", FirstOfThreeIslands({{"Coin", 5}}), {}, Kind::Sail},
        {"through a left island to one beyond", FirstOfThreeIslands({}), {{1, false}}, Kind::Sail},
        {"every island left, nothing wanted", FirstOfThreeIslands({}), {{1, false}, {2, false}}, Kind::Finished},
        {"this island's own mark is stale", FirstOfThreeIslands({}), {{0, true}, {1, false}, {2, false}},
         Kind::Finished},
        {"every island left, something wanted here", FirstOfThreeIslands({{"Coin", 5}}), {{1, false}, {2, false}},
         Kind::Stuck},
        {"every island left, something wanted there", FirstOfThreeIslands({}), {{1, false}, {2, true}}, Kind::Stuck},
        {"a dock not yet in sight is no way", noDock, {}, Kind::Finished},
    };
    for (const Case& c : cases) {
        const BotGoal goal = app::ChooseBotGoal(c.view, Memory({}, {}, c.left));
        EXPECT_EQ(goal.kind, c.kind) << c.name << ": " << goal.Description();
        if (goal.kind == Kind::Sail) {
            EXPECT_EQ(goal.target, engine::Vector3(0.0f, 0.0f, -6.0f)) << c.name;
        }
    }
}

TEST(ChooseBotGoal, TakesTheDockTowardTheNearestIslandNotLeft) {
    BotView view = FirstOfThreeIslands({});
    // As far from the player as the first dock, 6 on the other side, so walking distance cannot
    // decide between them.
    view.docks.push_back({{0.0f, 0.0f, 6.0f}, 3});
    view.routes.emplace_back(0, 3);
    EXPECT_EQ(app::ChooseBotGoal(view).target, engine::Vector3(0.0f, 0.0f, -6.0f)) << "the first dock's island";
    // With island 1 already left, 2 takes two trips by way of 1 and 3 takes one, so the goal moves
    // to the second dock.
    const BotGoal goal = app::ChooseBotGoal(view, Memory({}, {}, {{1, false}}));
    EXPECT_EQ(goal.target, engine::Vector3(0.0f, 0.0f, 6.0f)) << "island 3 is one trip away, island 2 two";
}

// Two islands with nothing left to do, the bot sailing whenever it is told to: it goes over once and
// stops, remembering as it goes, and never sails back and forth.
TEST(ChooseBotGoal, TwoDoneIslandsAreEachLeftOnceAndThenTheGameIsFinished) {
    std::vector<BotView> islands(2, Island({}, {}));
    for (int index = 0; index < 2; ++index) {
        islands[index].island = index;
        // 1 - index is the other island: 0 gets a dock to 1, and 1 a dock to 0.
        islands[index].docks = {{{0.0f, 0.0f, -6.0f}, 1 - index}};
        islands[index].routes = {{0, 1}};
    }
    app::BotMemory memory;
    int island = 0;
    std::vector<int> trips;
    // The bound makes a bot that sails back and forth fail on the trips below instead of looping
    // without end.
    for (int frame = 0; frame < 10; ++frame) {
        const BotGoal goal = app::ChooseBotGoal(islands[island], memory);
        // Remember gets the view the goal was chosen from, so it has to run before `island`
        // changes.
        memory.Remember(islands[island], goal);
        if (goal.kind == Kind::Finished) {
            break;
        }
        // Any goal but Sail or Finished ends the test here, as these islands offer no work.
        ASSERT_EQ(goal.kind, Kind::Sail) << goal.Description();
        trips.push_back(island);
        island = 1 - island;
    }
    // Frame 0 sails from island 0 and records that trip; frame 1, on island 1, finds 0 already
    // left and finishes. A trip back would add a 1 to the list.
    EXPECT_EQ(trips, std::vector<int>{0});
    EXPECT_EQ(island, 1);
}

} // namespace
