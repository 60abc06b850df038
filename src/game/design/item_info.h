#pragma once

#include <cstdint>

#include "game/design/item_type.h"

namespace game {

// An item kind with a count: the unit of requirement lists, recipes, prices and item sends.
struct ItemInfo {
    ItemInfo(const ItemType* item, std::int32_t count) : Item(item), Count(count) {}

    const ItemType* Item;
    std::int32_t Count;
};

} // namespace game
