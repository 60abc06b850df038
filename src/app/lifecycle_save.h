#pragma once

#include <mutex>

#include <SDL_events.h>

namespace app {

// Saves the game the moment the system says the app is going to the background or being terminated,
// inside SDL's event watch rather than from the queue: on Android the process may be suspended or
// killed before the event loop runs again. The watch loses focus (which saves every saving component)
// and, on termination, quits.
//
// SDL runs the watch on the thread that pushes the event, which on Android is not the game's: the frame
// loop holds GameMutex() while it runs game code, so the save never meets a half-done frame. The loop
// must not hold it while calling into SDL's event functions (SDL holds its own lock around the watch).
class LifecycleSave {
public:
    LifecycleSave();
    ~LifecycleSave();
    LifecycleSave(const LifecycleSave&) = delete;
    LifecycleSave& operator=(const LifecycleSave&) = delete;

    [[nodiscard]] std::mutex& GameMutex() { return mutex; }

private:
    static int Watch(void* self, SDL_Event* event);

    std::mutex mutex;
};

} // namespace app
