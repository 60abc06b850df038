/*
 * Reads one environment variable on each call; only the exact text "1" allows creative mode, so
 * "true" or an unset variable refuses it.
 */
#include "game/services/development_settings.h"

#include <cstdlib>
#include <string_view>

namespace game {

bool DevelopmentSettings::CreativeModeAllowed() {
    const char* value = std::getenv("ISLEWRIGHT_CREATIVE");
    return value != nullptr && std::string_view(value) == "1";
}

} // namespace game
