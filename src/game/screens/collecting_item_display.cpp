#include "game/screens/collecting_item_display.h"

#include <array>
#include <charconv>
#include <string_view>

namespace game {

void CollectingItemDisplay::Set(const ItemType& item, int count) {
    if (engine::Image* image = icon.Get()) {
        image->SetSprite(item.ItemIcon);
    }
    if (engine::Text* label = countText.Get()) {
        // Written in place: a note shows on every pick-up and must not allocate.
        std::array<char, 16> text{'+'};
        const auto written = std::to_chars(text.data() + 1, text.data() + text.size(), count);
        label->SetText(std::string_view(text.data(), static_cast<std::size_t>(written.ptr - text.data())));
    }
}

} // namespace game
