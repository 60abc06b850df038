#pragma once

#include <cstdint>

#include "game/design/item_type.h"

namespace game {

// What selling `count` of `item` pays in its exchange item: the rate times the count, cut toward zero,
// and held within a count (0 for no exchange item, a negative rate or count, and at most the largest count).
[[nodiscard]] std::int32_t ExchangePayment(const ItemType& item, std::int64_t count);

// The most of `count` units of `item` whose payment fits in a bag that has `freeRoom` bag-space units
// free before they leave it (the bag limits an increase to its free units, whatever the item's space).
[[nodiscard]] std::int32_t SaleThatFits(const ItemType& item, std::int32_t count, std::int32_t freeRoom);

} // namespace game
