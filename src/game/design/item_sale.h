#pragma once

#include <cstdint>

#include "game/design/item_type.h"

namespace game {

// What selling count items of this kind pays, in its ExchangeItem: ExchangeRate x count in 32-bit
// float, truncated toward zero. A product beyond the 32-bit range saturates instead of overflowing.
[[nodiscard]] std::int32_t SaleProceeds(const ItemType& item, std::int32_t count);

// Whether a market offers to sell a held stack at all: only while ExchangeRate x heldCount is at
// least 1, so that a sale never pays nothing. Salable is a separate condition the market checks.
[[nodiscard]] bool CanOfferSale(const ItemType& item, std::int32_t heldCount);

} // namespace game
