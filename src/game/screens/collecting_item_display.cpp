#include "game/screens/collecting_item_display.h"

#include <string>
#include <utility>

namespace game {

void CollectingItemDisplay::Set(const ItemType& item, int count) {
    if (engine::Image* image = icon.Get()) {
        image->SetSprite(item.ItemIcon);
    }
    if (engine::Text* label = countText.Get()) {
        // Appended rather than "+" + text, which GCC 12's optimiser misreads as an overlapping copy.
        std::string text = "+";
        text += std::to_string(count);
        label->SetText(std::move(text));
    }
}

} // namespace game
