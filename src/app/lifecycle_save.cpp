/*
 * Registers a callback for the object's lifetime that acts on two lifecycle events: it takes the
 * mutex, drops focus and, on termination, also quits.
 */
#include "app/lifecycle_save.h"

#include "engine/core/application.h"

namespace app {

LifecycleSave::LifecycleSave() { SDL_AddEventWatch(&LifecycleSave::Watch, this); }

LifecycleSave::~LifecycleSave() { SDL_DelEventWatch(&LifecycleSave::Watch, this); }

int LifecycleSave::Watch(void* self, SDL_Event* event) {
    if (event->type != SDL_APP_WILLENTERBACKGROUND && event->type != SDL_APP_TERMINATING) {
        return 1;
    }
    const std::lock_guard lock(static_cast<LifecycleSave*>(self)->mutex);
    // Focus drops first, so its save is handled before Quit is called.
    engine::Application::SetFocus(false);
    if (event->type == SDL_APP_TERMINATING) {
        engine::Application::Quit();
    }
    // A watch's answer is ignored; the event still reaches the queue.
    return 1;
}

} // namespace app
