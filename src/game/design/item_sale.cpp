#include "game/design/item_sale.h"

#include <cmath>
#include <limits>

namespace game {

namespace {

// Computed in 32-bit float, as the rates are authored, so that a product landing just below a
// whole number truncates the same way in the market window and in the payout.
float SaleProduct(const ItemType& item, std::int32_t count) {
    return item.ExchangeRate * static_cast<float>(count);
}

} // namespace

std::int32_t SaleProceeds(const ItemType& item, std::int32_t count) {
    const float product = SaleProduct(item, count);
    if (std::isnan(product)) {
        return 0;
    }
    // 2^31 is exactly representable; converting anything at or beyond it would be undefined.
    constexpr float limit = 2147483648.0f;
    if (product >= limit) {
        return std::numeric_limits<std::int32_t>::max();
    }
    if (product <= -limit) {
        return std::numeric_limits<std::int32_t>::min();
    }
    return static_cast<std::int32_t>(product);
}

bool CanOfferSale(const ItemType& item, std::int32_t heldCount) {
    return SaleProduct(item, heldCount) >= 1.0f;
}

} // namespace game
