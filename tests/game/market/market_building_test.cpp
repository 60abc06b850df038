/*
 * Covers the two sides of a market. The payment tests send single flights at it and compare what
 * flies back to the player: coins for whole batches, and the goods it does not buy. The mode tests
 * build a market around a saved bag and check when it stops selling at its point and opens a
 * window instead. That choice rests on how many salable kinds the bag has held, and once made for
 * the window it stays.
 */
#include "game/market/market_building.h"

#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/buildings/building_controller.h"
#include "game/interaction/stop_point.h"
#include "game/items/bag_controller.h"
#include "game/screens/windows/market_window.h"
#include "game/progression/bag_capacity.h"
#include "market_scene.h"
#include "support/animated_ui.h"
#include "support/game_record_scene.h"

namespace {

using transfer_test::Flight;

constexpr int Largest = std::numeric_limits<int>::max();

// The seller is separate from the player, so the payment log holds only what the market sends to
// the payee.
class MarketPaymentTest : public market_test::MarketScene {
protected:
    // One flight from a seller of its own toward the market, naming the player's receiver as payee
    // when `paid`; returns what flew back to the player, all in the same frame.
    std::vector<Flight> SellOnce(game::MarketBuilding& market, const game::ItemType& item, int count, bool paid) {
        // The log gathers flights across calls, so it is emptied first and the result belongs to
        // this one sale.
        payments.started.clear();
        seller.SendItem(*market.ItemReceiver(), item, count, paid ? &player.receiver : nullptr);
        return payments.started;
    }

    engine::GameObject& sellerObject = scene.CreateGameObject("Seller");
    game::ItemSender& seller = [this]() -> game::ItemSender& {
        auto& added = sellerObject.AddComponent<game::ItemSender>();
        added.transfaredItemTemplate = transfer_test::FlyingItemTemplate();
        return added;
    }();
};

TEST_F(MarketPaymentTest, PaysWholeBatchesOfItsInputAndSendsTheRestBackUnpaid) {
    struct Case {
        const char* name;
        int batch;
        const game::ItemType* item;
        int count;
        bool paid;
        // The flights expected back to the player, in order: coins first, then the goods returned.
        std::vector<std::pair<std::string, int>> back;
    };
    // Seven units in batches of 3 make two batches, so 2 coins and 1 unit go back. A batch of 0 or
    // less counts as 1. Without a payee nothing flies back, not even a remainder. The largest
    // count is odd, so halving it leaves one unit over and also shows that the arithmetic does not
    // overflow.
    const std::vector<Case> cases{
        {"whole batches", 2, &wood, 4, true, {{"Coin", 2}}},
        {"a part batch goes back", 3, &wood, 7, true, {{"Coin", 2}, {"Wood", 1}}},
        {"less than one batch goes back whole", 3, &wood, 2, true, {{"Wood", 2}}},
        {"one for one", 1, &wood, 5, true, {{"Coin", 5}}},
        {"an authored batch of 0 sells one by one", 0, &wood, 3, true, {{"Coin", 3}}},
        {"a negative batch sells one by one", -4, &wood, 3, true, {{"Coin", 3}}},
        {"another kind is not bought", 2, &stone, 3, true, {{"Stone", 3}}},
        {"a flight naming no payee is no sale", 2, &wood, 4, false, {}},
        {"the largest count", 2, &wood, Largest, true, {{"Coin", Largest / 2}, {"Wood", 1}}},
    };
    // Read once before the loop, because no frame is stepped inside it: every payment must start
    // in the very frame of its sale.
    const int frame = static_cast<int>(engine::Time::FrameCount());
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // A fresh market for each case keeps its listener and its count apart from those of the
        // other cases.
        game::MarketBuilding& market = MakeMarket(wood, coin, test.batch).market;
        int taken = 0;
        market.OnSaleEvent().AddListener([&taken](const game::ItemType& /*item*/, int count) { taken += count; });
        std::vector<Flight> expected;
        for (const auto& [item, count] : test.back) {
            expected.push_back({frame, item, count});
        }
        EXPECT_EQ(SellOnce(market, *test.item, test.count, test.paid), expected);
        // What the market counts as sold is what it paid for, never what it sent back.
        const int paid = test.back.empty() || test.back.front().first != "Coin" ? 0 : test.back.front().second;
        // Coins times batch gives the units bought: 2 coins at batch 3 are 6 of the 7 units sent.
        // A batch of 0 or less multiplies by 1.
        EXPECT_EQ(taken, paid * (test.batch > 1 ? test.batch : 1));
    }
}

TEST_F(MarketPaymentTest, AFlightOfNothingPaysNothing) {
    game::MarketBuilding& market = MakeMarket(wood, coin, 1).market;
    EXPECT_TRUE(SellOnce(market, wood, 0, true).empty());
    EXPECT_TRUE(SellOnce(market, wood, -5, true).empty());
}

TEST_F(MarketPaymentTest, AWindowMarketOpensItsWindowWhileACharacterStaysOnThePoint) {
    Market made = MakeMarket(wood, coin, 2);
    engine::GameObject& windowObject = scene.CreateGameObject("Market Window");
    Quillon::UI::UIPanel& window = test_support::AddPanel(windowObject);
    windowObject.AddComponent<game::MarketWindow>();
    // The type is set by hand, since this test is about what the point does in window mode and not
    // about how the mode is chosen.
    made.point.point.SetPointType(game::StopPointType::InvokeEvent);
    player.PlaceAt(market_test::MarketPlace);
    Steps(2);
    player.Rest();
    Steps(30);
    EXPECT_TRUE(window.IsOpen());

    player.PlaceAt(market_test::Away);
    Steps(30);
    EXPECT_FALSE(window.IsOpen());
}

// The selling mode, which depends on the player's saved bag.
class MarketModeTest : public testing::Test {
protected:
    MarketModeTest() {
        game::GameData record;
        // Plank is the only salable kind in the saved bag. Its count of 0 still makes it a kind
        // the bag has held, while the 4 units of wood do not count toward the choice.
        record.Bag.Items = {game::ItemData(plank, 0), game::ItemData(wood, 4)};
        world.CreateOwner(std::move(record), [this] {
            auto& added = world.scene.CreateGameObject("Bag").AddComponent<game::BagController>();
            added.itemList = &items;
            added.capacity = &capacity;
            bag = &added;
            engine::GameObject& root = world.scene.CreateGameObject("Market");
            building = &root.AddComponent<game::BuildingController>();
            building->key = "market";
            market = &root.AddComponent<game::MarketBuilding>();
            market->inItem = &plank;
            market->outItem = &coin;
            market->inItemMultiplierCount = 3;
            market->stopPoint = world.scene.CreateGameObject("Sell Point", &root.GetTransform())
                                    .AddComponent<game::StopPoint>()
                                    .SelfRef<game::StopPoint>();
            market->singleSellItemDisplay = single.SelfRef();
            market->multiSellItemDisplay = multi.SelfRef();
            market->inItemIcon = inIcon.SelfRef<engine::Image>();
            market->outItemIcon = outIcon.SelfRef<engine::Image>();
            market->inItemMultiplierText = batchText.SelfRef<engine::Text>();
        });
        // Lets the new components start. The building is not completed here, so each test can
        // decide what the bag holds before that happens.
        world.runtime.Step(1.0f / 60.0f);
    }

    [[nodiscard]] game::StopPointType PointType() const { return market->stopPoint.Get()->PointType(); }
    // Both signs are checked, so having both on or both off fails this helper as well as the next
    // one.
    [[nodiscard]] bool ShowsWindowSign() const { return multi.ActiveSelf() && !single.ActiveSelf(); }
    [[nodiscard]] bool ShowsSingleSign() const { return single.ActiveSelf() && !multi.ActiveSelf(); }

    game::ItemType plank{.ItemIcon = "plank-icon", .ItemName = "Plank", .Salable = true};
    game::ItemType brick{.ItemName = "Brick", .Salable = true};
    game::ItemType wood{.ItemName = "Wood"};
    game::ItemType coin{.ItemIcon = "coin-icon", .ItemName = "Coin", .BagSpace = 0};
    // The items, levels and capacity are declared before the world and so are destroyed after it.
    // The components in the world are given their addresses, so this order must be kept.
    game::ItemList items{{&plank, &brick, &wood, &coin}};
    game::LevelRequirementList levels{"Bag Levels", {{100.0f, nullptr, 0}}};
    game::BagCapacity capacity{"Bag Capacity", "", &levels};
    items_test::GameRecordScene world;
    engine::GameObject& single = world.scene.CreateGameObject("Single Sign");
    engine::GameObject& multi = world.scene.CreateGameObject("Multi Sign");
    engine::Image& inIcon = world.scene.CreateGameObject("In Icon").AddComponent<engine::Image>();
    engine::Image& outIcon = world.scene.CreateGameObject("Out Icon").AddComponent<engine::Image>();
    engine::Text& batchText = world.scene.CreateGameObject("Batch").AddComponent<engine::Text>();
    // Set by the creation callback in the constructor; the world owns the components.
    game::BagController* bag = nullptr;
    game::BuildingController* building = nullptr;
    game::MarketBuilding* market = nullptr;
};

// The building is never completed in this test, so the icons and the batch text must already be
// filled in during start-up.
TEST_F(MarketModeTest, TheSignShowsTheTradeFromTheStart) {
    EXPECT_EQ(inIcon.Sprite(), "plank-icon");
    EXPECT_EQ(outIcon.Sprite(), "coin-icon");
    EXPECT_EQ(batchText.GetText(), "x3");
}

TEST_F(MarketModeTest, OneSalableKindSellsAtThePointUntilASecondKindIsCarried) {
    building->InitCompletedState();
    EXPECT_FALSE(market->IsWindowMode());
    EXPECT_EQ(PointType(), game::StopPointType::SellItems);
    EXPECT_TRUE(ShowsSingleSign());

    // A kind that cannot be sold changes nothing.
    bag->IncreaseItem("Coin", 5);
    EXPECT_FALSE(market->IsWindowMode());

    // Brick is the second salable kind after plank. The switch must come with the bag's change
    // itself, as no frame is run in between.
    bag->IncreaseItem("Brick", 1);
    EXPECT_TRUE(market->IsWindowMode());
    EXPECT_EQ(PointType(), game::StopPointType::InvokeEvent);
    EXPECT_TRUE(ShowsWindowSign());

    // For good: emptying the bag and setting the market up again keeps the window.
    bag->Clear();
    // Init sets the mode up again, now with an emptied bag, and must not fall back to selling at
    // the point.
    market->Init();
    EXPECT_EQ(PointType(), game::StopPointType::InvokeEvent);
    EXPECT_TRUE(ShowsWindowSign());
}

TEST_F(MarketModeTest, TwoSalableKindsCarriedBeforeTheMarketIsFinishedOpenTheWindowAtOnce) {
    // An emptied entry still counts: the bag has held it.
    bag->IncreaseItem("Brick", 1);
    bag->DecreaseItem("Brick", 1);
    // Completing the building is what makes the market look at the bag here: plank and brick both
    // have entries, each with a count of 0.
    building->InitCompletedState();
    EXPECT_TRUE(market->IsWindowMode());
    EXPECT_EQ(PointType(), game::StopPointType::InvokeEvent);
    EXPECT_TRUE(ShowsWindowSign());
}

} // namespace
