#pragma once

#include <string_view>
#include <vector>

#include "game/design/item_type.h"

namespace game {

// The one catalogue of item kinds. It refers to definitions owned elsewhere (the design data),
// so it is cheap to build and the addresses it hands out stay those of the definitions.
struct ItemList {
    std::vector<const ItemType*> Items;

    // The first definition whose ItemName equals itemName exactly (ordinal, case-sensitive), or
    // nullptr. A later definition with a repeated name is never found.
    [[nodiscard]] const ItemType* GetItem(std::string_view itemName) const;
};

} // namespace game
