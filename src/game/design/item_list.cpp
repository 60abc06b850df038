/*
 * Looks up an item definition by scanning the list in order, stepping over null entries.
 */
#include "game/design/item_list.h"

namespace game {

const ItemType* ItemList::GetItem(std::string_view itemName) const {
    for (const ItemType* item : Items) {
        if (item != nullptr && item->ItemName == itemName) {
            return item;
        }
    }
    return nullptr;
}

} // namespace game
