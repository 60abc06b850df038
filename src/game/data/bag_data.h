#pragma once

#include <vector>

#include "game/data/item_data.h"

namespace game {

// The player's carried items: one entry per kind ever carried, in the order each was first
// added. Entries whose count fell to 0 stay, so the bag keeps its display order.
struct BagData {
    std::vector<ItemData> Items;
};

} // namespace game
