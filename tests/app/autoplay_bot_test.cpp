#include <gtest/gtest.h>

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
    for (const BotView::Wanted& entry : view.bag) {
        view.bagCount += entry.count;
    }
    view.harvestables = {{{8.0f, 0.0f, 0.0f}, "Wood"}, {{3.0f, 0.0f, 0.0f}, "Wood"}, {{-4.0f, 0.0f, 0.0f}, "Stone"}};
    view.deliverySpots = {{{5.0f, 0.0f, 5.0f}, std::move(wanted)}};
    return view;
}

TEST(ChooseBotGoal, FillsTheBagWithWhatTheSpotLacksAndDeliversWhenFullOrEnough) {
    struct Case {
        const char* name;
        BotView view;
        Kind kind;
        engine::Vector3 target;
    };
    BotView withLyingWood = Island({{"Wood", 10}}, {});
    withLyingWood.groundItems = {{{1.0f, 0.0f, 1.0f}, "Wood"}, {{0.5f, 0.0f, 0.0f}, "Stone"}};
    BotView woodTooFar = Island({{"Wood", 10}}, {});
    woodTooFar.groundItems = {{{20.0f, 0.0f, 0.0f}, "Wood"}};
    BotView noTrees = Island({{"Wood", 2}}, {});
    noTrees.harvestables.clear();
    noTrees.groundItems = {{{20.0f, 0.0f, 0.0f}, "Wood"}};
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
        EXPECT_EQ(goal.kind, c.kind) << c.name << ": " << goal.description;
        if (goal.kind != Kind::Stuck && goal.kind != Kind::Finished) {
            EXPECT_EQ(goal.target, c.target) << c.name;
        }
    }
}

TEST(ChooseBotGoal, SeesADeliveryAndAHarvestThrough) {
    BotView view = Island({{"Wood", 10}}, {{"Wood", 6}});
    EXPECT_EQ(app::ChooseBotGoal(view).kind, Kind::Harvest) << "a bag that is not full is filled first";
    EXPECT_EQ(app::ChooseBotGoal(view, {.harvesting = {}, .delivering = true}).kind, Kind::Deliver)
        << "a delivery under way goes on while the bag holds what is wanted";
    view.bag = {{"Wood", 0}};
    view.bagCount = 0;
    EXPECT_EQ(app::ChooseBotGoal(view, {.harvesting = {}, .delivering = true}).kind, Kind::Harvest);

    const BotGoal further = app::ChooseBotGoal(view, {.harvesting = engine::Vector3(8.0f, 0.0f, 0.0f)});
    EXPECT_EQ(further.target, engine::Vector3(8.0f, 0.0f, 0.0f)) << "the object being worked on, not the nearest";
    const BotGoal fallen = app::ChooseBotGoal(view, {.harvesting = engine::Vector3(7.0f, 0.0f, 0.0f)});
    EXPECT_EQ(fallen.target, engine::Vector3(3.0f, 0.0f, 0.0f)) << "once it is gone, the nearest again";
}

TEST(ChooseBotGoal, TheFirstSpotThatWantsAnythingIsTheGoal) {
    BotView view = Island({}, {{"Wood", 10}});
    view.deliverySpots = {{{1.0f, 0.0f, 0.0f}, {{"Wood", 0}}}, {{2.0f, 0.0f, 0.0f}, {{"Wood", 4}}},
                          {{3.0f, 0.0f, 0.0f}, {{"Wood", 9}}}};
    const BotGoal goal = app::ChooseBotGoal(view);
    EXPECT_EQ(goal.kind, Kind::Deliver);
    EXPECT_EQ(goal.target, engine::Vector3(2.0f, 0.0f, 0.0f));
}

} // namespace
