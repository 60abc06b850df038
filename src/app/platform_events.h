#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include <SDL_events.h>

#include "engine/core/input.h"
#include "engine/math/vector.h"

namespace engine {
class EventSystem;
}

namespace app {

// The engine key an SDL key stands for, if any.
[[nodiscard]] std::optional<engine::Key> ToEngineKey(SDL_Keycode key);

// Passes SDL's events on to the engine: keys to Input; the mouse's left button and every finger to
// the event system as pointers (mouse pointer 0, fingers 1 and up), in framebuffer pixels from the
// bottom-left corner; window focus and the mobile lifecycle to Application focus; closing the
// window as a request to quit, which the frame loop carries out.
class PlatformEvents {
public:
    explicit PlatformEvents(engine::EventSystem& events);

    // `windowSize` in screen points and `drawableSize` in pixels, as the window reports them now.
    void Handle(const SDL_Event& event, const engine::Vector2& windowSize, const engine::Vector2& drawableSize);

    [[nodiscard]] bool QuitRequested() const { return quitRequested; }

private:
    // Pointer ids for fingers. SDL's finger ids are arbitrary 64-bit values; the event system wants
    // small ones, so each finger down takes a free slot until it is lifted.
    static constexpr int FingerSlots = 9;

    void HandleWindow(const SDL_WindowEvent& event);
    void HandleMouseButton(const SDL_MouseButtonEvent& event, const engine::Vector2& scale, float drawableHeight);
    void HandleFinger(const SDL_TouchFingerEvent& event, const engine::Vector2& drawableSize);
    [[nodiscard]] int FingerPointer(SDL_FingerID finger, bool claim);

    engine::EventSystem& events;
    std::array<std::optional<SDL_FingerID>, FingerSlots> fingers{};
    bool quitRequested = false;
};

} // namespace app
