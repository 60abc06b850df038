/*
 * Records focus and quit in static state, then broadcasts them to the scenes if a runtime exists.
 */
#include "engine/core/application.h"

#include "engine/core/runtime.h"

namespace engine {

void Application::SetFocus(bool hasFocus) {
    if (state.focused == hasFocus) {
        return;
    }
    // Stored before the broadcast, so handlers that ask HasFocus get the new value.
    state.focused = hasFocus;
    if (Runtime::Exists()) {
        Runtime::Current().Scenes().BroadcastApplicationFocus(hasFocus);
    }
}

void Application::AnnounceFocus() {
    if (Runtime::Exists()) {
        Runtime::Current().Scenes().BroadcastApplicationFocus(state.focused);
    }
}

void Application::Quit() {
    if (state.quitting) {
        return;
    }
    // Set first, so a handler calling Quit again returns at once.
    state.quitting = true;
    if (Runtime::Exists()) {
        Runtime::Current().Scenes().BroadcastApplicationQuit();
    }
}

std::string Application::Version() { return "0.1.0"; }

} // namespace engine
