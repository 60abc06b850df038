/*
 * Checks what a sale pays and when it may be offered. The proceeds are the count times the
 * exchange rate, cut to a whole number and limited to the 32-bit maximum, and an offer needs
 * proceeds of at least 1.
 */
#include "game/design/item_sale.h"

#include <cstdint>
#include <limits>

#include <gtest/gtest.h>

namespace {

struct SaleCase {
    float rate;
    std::int32_t count;
    std::int32_t proceeds;
    bool offered;
};

class ItemSaleTest : public testing::TestWithParam<SaleCase> {};

TEST_P(ItemSaleTest, PaysTruncatedProductAndOffersFromOne) {
    const SaleCase sale = GetParam();
    const game::ItemType item{.ItemName = "Wood", .Salable = true, .ExchangeRate = sale.rate};

    EXPECT_EQ(game::SaleProceeds(item, sale.count), sale.proceeds);
    EXPECT_EQ(game::CanOfferSale(item, sale.count), sale.offered);
}

constexpr std::int32_t maxCount = std::numeric_limits<std::int32_t>::max();

// Truncation also applies above 1: 1.5 x 3 is 4.5 and pays 4. Held as a float, maxCount becomes
// 2147483648, one past the integer range, so the last row depends on saturation as well.
INSTANTIATE_TEST_SUITE_P(Cases, ItemSaleTest,
                         testing::Values(SaleCase{0.5f, 3, 1, true},  // 1.5 truncates to 1
                                         SaleCase{0.5f, 1, 0, false}, // 0.5 is below 1
                                         SaleCase{0.5f, 2, 1, true},  // exactly 1 is offered
                                         SaleCase{1.5f, 3, 4, true},
                                         SaleCase{0.0f, 100, 0, false},
                                         SaleCase{2.0f, 0, 0, false},
                                         // 0.7f x 10 is 7 in float, though 6.99... in double.
                                         SaleCase{0.7f, 10, 7, true},
                                         // Beyond the 32-bit range the payout saturates.
                                         SaleCase{1.0e9f, 1000, maxCount, true},
                                         SaleCase{1.0f, maxCount, maxCount, true}));

} // namespace
