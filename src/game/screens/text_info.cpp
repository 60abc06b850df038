/*
 * Writes a floating message's text, and optionally its colour, to its label; without a label
 * nothing happens.
 */
#include "game/screens/text_info.h"

namespace game {

void TextInfo::Set(const std::string& value) {
    if (engine::Text* label = text.Get()) {
        label->SetText(value);
    }
}

void TextInfo::Set(const std::string& value, const engine::Color& color) {
    Set(value);
    if (engine::Text* label = text.Get()) {
        label->SetColor(color);
    }
}

} // namespace game
