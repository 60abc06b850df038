#pragma once

#include <cstdint>
#include <string>

#include "game/design/item_type.h"

namespace game {

// The unit of every saved inventory: an item kind named by its ItemName, and how many.
// Item points at the definition in memory only; a record read from text has none until
// its owner looks the definition up by ItemName.
struct ItemData {
    std::string ItemName;
    std::int32_t Count = 0;
    const ItemType* Item = nullptr;

    // Records read from text start empty and are filled field by field.
    ItemData() = default;
    ItemData(const ItemType& item, std::int32_t count) : ItemName(item.ItemName), Count(count), Item(&item) {}
};

} // namespace game
