#pragma once

#include "game/design/item_type.h"

namespace game {

// What the market window needs of the market it was opened at: to hear of each sale made through
// the window, so that the market can count and show it as its own (a selling mission counts what a
// market takes in). Implemented by the market's component; the window holds it weakly.
class IMarketSale {
public:
    virtual ~IMarketSale() = default;

    // `soldCount` of `sold` left the bag and `paidCount` of its exchange item came in.
    virtual void OnWindowSale(const ItemType& sold, int soldCount, int paidCount) = 0;
};

} // namespace game
