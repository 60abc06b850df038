/*
 * Checks how a resting player sells to a market, from the sum that sets the size of one sale to
 * the full exchange. Resting on the point starts a sale every five frames; each takes units from
 * the bag, flies them to the market and brings coins back in the same frame. One flight log
 * listens at the market and another at the player, so goods sent and payments received can be
 * compared. Moving ends the sale, and the point must be entered anew to start another.
 */
#include "game/market/sell_item_ability.h"

#include <algorithm>
#include <limits>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "market_scene.h"

namespace {

using game::SellItemAbility;
using market_test::Away;
using market_test::MarketPlace;
using transfer_test::Flight;

constexpr int Largest = std::numeric_limits<int>::max();
// 0.1 s between sales at 50 frames a second.
constexpr int SaleFrames = 5;

TEST(SellItemAbilitySaleAmount, AFifthRoundedUpToWholeBatchesAndNeverMoreThanHeld) {
    struct Case {
        int have;
        int batch;
        int sold;
    };
    // The fifth is cut to a whole number, then raised to whole batches, with one batch as the
    // least. So 9 gives 1 and then 2, 4 with batch 3 gives 0 and then 3, and 100 with batch 3
    // gives 20 and then 21. Holding less than one batch sells nothing, and a batch of 0 works as
    // 1. The cases near the largest int check that rounding up does not overflow.
    const std::vector<Case> cases{
        {9, 2, 2},   {7, 3, 3},   {4, 3, 3},     {2, 3, 0},          {0, 1, 0},
        {100, 3, 21}, {60, 2, 12}, {10, 0, 2},   {Largest, 1, Largest / 5},
        {Largest, Largest, Largest}, {Largest - 1, Largest, 0}, {-3, 1, 0},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(::testing::Message() << test.have << " held, batch " << test.batch);
        EXPECT_EQ(SellItemAbility::SaleAmount(test.have, test.batch), test.sold);
    }
}

TEST(SellItemAbilitySaleAmount, APaymentThatTakesBagSpaceMustFitWhatTheSaleFrees) {
    const game::ItemType spaceless{.ItemName = "Shell", .BagSpace = 0};
    const game::ItemType bulky{.ItemName = "Gem", .BagSpace = 1};
    struct Case {
        const char* name;
        const game::ItemType* sold;
        const game::ItemType* payment;
        int room;
        int amount;
    };
    // A fifth of 100 is 20 units, which earn 10 payments. If a payment takes one space and the
    // sold goods free none, room for 1 payment allows only 2 units. When the goods take space too,
    // each batch frees 2 for a payment of 1, so even a full bag can sell all 20.
    const std::vector<Case> cases{
        {"room for one payment", &spaceless, &bulky, 1, 2},
        {"room for more than the sale", &spaceless, &bulky, 10, 20},
        {"a full bag", &spaceless, &bulky, 0, 0},
        {"an overfull bag", &spaceless, &bulky, -4, 0},
        {"a payment taking no space", &spaceless, &spaceless, 0, 20},
        {"sold items free room for their payment", &bulky, &bulky, 0, 20},
        {"no payment item", &spaceless, nullptr, 0, 20},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        EXPECT_EQ(SellItemAbility::SaleAmount(100, 2, *test.sold, test.payment, test.room), test.amount);
    }
}

// A bag that believes it holds more than it has, as one emptied behind the seller's back would.
class OverstatingBag final : public game::CharacterBagController {
public:
    // What the seller is told, which stays the same however much is taken; held is what can really
    // leave the bag.
    int reported = 0;
    int held = 0;

    [[nodiscard]] bool HasItem(std::string_view /*itemName*/) const override { return true; }
    [[nodiscard]] int GetItemCount(std::string_view /*itemName*/) const override { return reported; }
    // Returns the number actually removed, which may be less than was asked for. The seller must
    // size its flight by this result.
    int DecreaseItem(std::string_view /*itemName*/, int count) override {
        const int taken = std::clamp(count, 0, held);
        held -= taken;
        return taken;
    }
    int IncreaseItem(std::string_view /*itemName*/, int count) override { return count; }
    [[nodiscard]] int GetCapacity() const override { return 1000; }
    // Ample room, so the space check for payments never limits a sale in these tests.
    [[nodiscard]] int GetRemainingCapacity() const override { return 1000; }
    [[nodiscard]] int GetBagCount() const override { return held; }
};

class SellItemAbilityTest : public market_test::MarketScene {
protected:
    // Walks the player onto the market's point and lets it come to rest there.
    void RestAtMarket() {
        // The player arrives moving and stops only after two frames on the point, so entering and
        // coming to rest are separate events in that order.
        player.Move();
        player.PlaceAt(MarketPlace);
        Steps(2);
        player.Rest();
    }

    // Counts for one item among the flights back to the player, which tells coins apart from
    // returned goods.
    [[nodiscard]] std::vector<int> Received(std::string_view item) const {
        std::vector<int> counts;
        for (const Flight& flight : payments.started) {
            if (flight.item == item) {
                counts.push_back(flight.count);
            }
        }
        return counts;
    }

    Market market = MakeMarket(wood, coin, 2);
    // Declared after the market, because it listens at that market's receiver.
    transfer_test::FlightLog sales = [this] {
        transfer_test::FlightLog log;
        log.Listen(market.receiver);
        return log;
    }();
};

TEST_F(SellItemAbilityTest, NineUnitsInBatchesOfTwoSellFourTimesOnePerTenthOfASecond) {
    player.bag.IncreaseItem("Wood", 9);
    RestAtMarket();
    // Forty frames would allow about eight sales. The bag goes 9, 7, 5, 3, 1, and the last unit is
    // less than a batch, so it stays.
    Steps(40);

    EXPECT_EQ(sales.StartedCounts(), (std::vector<int>{2, 2, 2, 2}));
    for (std::size_t i = 1; i < sales.started.size(); ++i) {
        EXPECT_EQ(sales.started[i].frame - sales.started[i - 1].frame, SaleFrames);
    }
    // Paid at take-off, in the frame of each sale, and booked into the bag at once.
    EXPECT_EQ(Received("Coin"), (std::vector<int>{1, 1, 1, 1}));
    EXPECT_EQ(payments.started.front().frame, sales.started.front().frame);
    EXPECT_EQ(player.bag.GetItemCount("Coin"), 4);
    EXPECT_EQ(player.bag.GetItemCount("Wood"), 1);
    EXPECT_TRUE(Received("Wood").empty());
}

TEST_F(SellItemAbilityTest, ALargeBagSellsAFifthRoundedUpToWholeBatches) {
    // Changed after the market was made, so the ability must take the batch from the market when
    // it sells. The 21 units are 7 batches and bring 7 coins.
    market.market.inItemMultiplierCount = 3;
    player.bag.IncreaseItem("Wood", 100);
    RestAtMarket();
    Steps(1);

    ASSERT_FALSE(sales.started.empty());
    EXPECT_EQ(sales.started.front().count, 21);
    EXPECT_EQ(Received("Coin").front(), 7);
}

TEST_F(SellItemAbilityTest, MovingStopsTheSaleUntilThePointIsEnteredAgain) {
    player.bag.IncreaseItem("Wood", 100);
    RestAtMarket();
    Steps(SaleFrames * 2);
    // Ten frames leave plenty of the 100 units unsold, so a halt from here on cannot be due to an
    // empty bag.
    const std::size_t beforeMoving = sales.started.size();
    ASSERT_GT(beforeMoving, 0u);

    player.Move();
    Steps(SaleFrames * 2);
    player.Rest();
    Steps(SaleFrames * 2);
    // The player rests again on the same point without having left it, and that alone must not
    // resume the sale.
    EXPECT_EQ(sales.started.size(), beforeMoving);
    EXPECT_FALSE(selling->IsSelling());

    player.PlaceAt(Away);
    Steps(2);
    RestAtMarket();
    Steps(SaleFrames);
    EXPECT_GT(sales.started.size(), beforeMoving);
}

// A bag that has lost units behind the seller's back: only what actually leaves it flies, and the
// market pays for that alone.
struct Overstated {
    const char* name;
    int reported;
    int held;
    std::vector<int> sold;
    std::vector<int> coins;
    std::vector<int> woodBack;
};

class SellFromAnOverstatingBagTest : public SellItemAbilityTest, public testing::WithParamInterface<Overstated> {};

TEST_P(SellFromAnOverstatingBagTest, OnlyWhatLeftTheBagFliesAndIsPaidFor) {
    const Overstated& test = GetParam();
    auto& overstating = player.root.AddComponent<OverstatingBag>();
    overstating.reported = test.reported;
    overstating.held = test.held;
    // Only the seller reads this bag; it takes the place of the player's real one.
    selling->bagController = overstating.SelfRef<game::CharacterBagController>();
    RestAtMarket();
    // Time for several attempts. The reported count never falls, so the seller may ask again, but
    // nothing is left to take and no further flight may start.
    Steps(SaleFrames * 4);

    EXPECT_EQ(sales.StartedCounts(), test.sold);
    EXPECT_EQ(Received("Coin"), test.coins);
    EXPECT_EQ(Received("Wood"), test.woodBack);
}

INSTANTIATE_TEST_SUITE_P(
    Sales, SellFromAnOverstatingBagTest,
    // Asked for 20, the bag gives 3: one batch is paid and the odd unit comes back. Asked for 10, the
    // bag gives none: no flight, no payment.
    testing::Values(Overstated{"PartlyHeld", 100, 3, {3}, {1}, {1}}, Overstated{"NoLongerHeld", 50, 0, {}, {}, {}}),
    [](const testing::TestParamInfo<Overstated>& info) { return info.param.name; });

TEST_F(SellItemAbilityTest, AWindowMarketsPointIsNotSoldAt) {
    market.point.point.SetPointType(game::StopPointType::InvokeEvent);
    // Ten units would be enough for a sale, so the point's type is the only thing that prevents
    // one.
    player.bag.IncreaseItem("Wood", 10);
    RestAtMarket();
    Steps(SaleFrames * 2);
    EXPECT_TRUE(sales.started.empty());
}

} // namespace
