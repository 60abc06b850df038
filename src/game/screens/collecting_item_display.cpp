#include "game/screens/collecting_item_display.h"

#include <string>

namespace game {

void CollectingItemDisplay::Set(const ItemType& item, int count) {
    if (engine::Image* image = icon.Get()) {
        image->SetSprite(item.ItemIcon);
    }
    if (engine::Text* label = countText.Get()) {
        label->SetText("+" + std::to_string(count));
    }
}

} // namespace game
