/*
 * Compares a window's name exactly with an environment variable, and opens a panel at Start if it
 * still exists.
 */
#include "content/windows/window_at_start.h"

#include <cstdlib>

namespace content {

bool AskedToOpenAtStart(std::string_view window) {
    const char* asked = std::getenv("ISLEWRIGHT_OPEN_WINDOW");
    return asked != nullptr && window == asked;
}

void WindowAtStart::Start() {
    if (Quillon::UI::UIPanel* live = panel.Get()) {
        live->Open(0.0f);
    }
}

} // namespace content
