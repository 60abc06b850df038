#include "game/screens/windows/exchange_payment.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace game {

namespace {

constexpr double MostCount = std::numeric_limits<std::int32_t>::max();

} // namespace

std::int32_t ExchangePayment(const ItemType& item, std::int64_t count) {
    if (item.ExchangeItem == nullptr || count <= 0 || !(item.ExchangeRate > 0.0f)) {
        return 0;
    }
    // In double, so that a large stack at a large rate neither loses the fraction nor wraps.
    const double payment = std::trunc(static_cast<double>(item.ExchangeRate) * static_cast<double>(count));
    return static_cast<std::int32_t>(std::min(payment, MostCount));
}

std::int32_t SaleThatFits(const ItemType& item, std::int32_t count, std::int32_t freeRoom) {
    if (item.ExchangeItem == nullptr || item.ExchangeItem->BagSpace < 1 || count <= 0) {
        return std::max(count, 0);
    }
    const std::int64_t freedPerItem = std::max(item.BagSpace, 0);
    const auto fits = [&](std::int32_t sold) {
        return ExchangePayment(item, sold) <= std::int64_t{std::max(freeRoom, 0)} + freedPerItem * sold;
    };
    if (fits(count)) {
        return count;
    }
    // Selling none always fits; the search keeps `fitting` on a sale that fits.
    std::int32_t fitting = 0;
    std::int32_t failing = count;
    while (failing - fitting > 1) {
        const std::int32_t middle = fitting + (failing - fitting) / 2;
        (fits(middle) ? fitting : failing) = middle;
    }
    return fitting;
}

} // namespace game
