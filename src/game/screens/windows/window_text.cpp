/*
 * Formats a float through a fixed buffer, which has room for the longest "%.7g" result.
 */
#include "game/screens/windows/window_text.h"

#include <cstdio>

namespace game {

std::string WindowNumber(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.7g", static_cast<double>(value));
    return text;
}

} // namespace game
