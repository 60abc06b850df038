/*
 * Translates SDL events into engine input, pointer events and focus changes. Handle picks the
 * route by event type: keys go through ToEngineKey, while mouse and finger positions are turned
 * into framebuffer pixels before they reach the event system. Fingers need state between events,
 * so FingerPointer ties each one to a slot from its press until its lift. A request to quit is
 * only remembered in a flag, which nothing here clears.
 */
#include "app/platform_events.h"

#include <SDL_touch.h>

#include "engine/core/application.h"
#include "engine/ui/event_system.h"

namespace app {

namespace {

// From window points (origin top-left, y down) to framebuffer pixels (origin bottom-left, y up).
engine::Vector2 ToPixels(int x, int y, const engine::Vector2& scale, float drawableHeight) {
    // With a 400 by 300 window on an 800 by 600 drawable the scale is 2, so the point (100, 50)
    // becomes (200, 500).
    return {static_cast<float>(x) * scale.x, drawableHeight - static_cast<float>(y) * scale.y};
}

engine::Vector2 PixelScale(const engine::Vector2& windowSize, const engine::Vector2& drawableSize) {
    // A window without size would mean dividing by zero, so points and pixels are taken as equal.
    if (windowSize.x <= 0.0f || windowSize.y <= 0.0f) {
        return {1.0f, 1.0f};
    }
    return drawableSize / windowSize;
}

} // namespace

std::optional<engine::Key> ToEngineKey(SDL_Keycode key) {
    // SDL's letter keycodes are consecutive, so the distance from a picks the engine key: d is 3
    // past a and gives A + 3. This needs the letters in engine::Key to be consecutive too.
    if (key >= SDLK_a && key <= SDLK_z) {
        return static_cast<engine::Key>(static_cast<std::size_t>(engine::Key::A) + static_cast<std::size_t>(key - SDLK_a));
    }
    switch (key) {
    case SDLK_UP:
        return engine::Key::Up;
    case SDLK_DOWN:
        return engine::Key::Down;
    case SDLK_LEFT:
        return engine::Key::Left;
    case SDLK_RIGHT:
        return engine::Key::Right;
    case SDLK_SPACE:
        return engine::Key::Space;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        return engine::Key::Enter;
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
        // Android's back button is Escape to the game, as it is to its panels.
        return engine::Key::Escape;
    case SDLK_BACKSPACE:
        return engine::Key::Backspace;
    case SDLK_TAB:
        return engine::Key::Tab;
    case SDLK_F1:
        return engine::Key::F1;
    case SDLK_F2:
        return engine::Key::F2;
    case SDLK_F3:
        return engine::Key::F3;
    case SDLK_F4:
        return engine::Key::F4;
    default:
        return std::nullopt;
    }
}

PlatformEvents::PlatformEvents(engine::EventSystem& events) : events(events) {}

void PlatformEvents::Handle(const SDL_Event& event, const engine::Vector2& windowSize,
                            const engine::Vector2& drawableSize) {
    const engine::Vector2 scale = PixelScale(windowSize, drawableSize);
    switch (event.type) {
    case SDL_QUIT:
    // Termination ends in the same flag as an ordinary quit; the engine itself is not stopped
    // here.
    case SDL_APP_TERMINATING:
        quitRequested = true;
        break;
    // LifecycleSave makes the same call when the event is pushed; this one comes when the event is
    // handled.
    case SDL_APP_WILLENTERBACKGROUND:
        engine::Application::SetFocus(false);
        break;
    case SDL_APP_DIDENTERFOREGROUND:
        engine::Application::SetFocus(true);
        break;
    case SDL_WINDOWEVENT:
        HandleWindow(event.window);
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        // Held keys repeat; the engine wants one press and one release.
        if (event.key.repeat == 0) {
            if (const std::optional<engine::Key> key = ToEngineKey(event.key.keysym.sym)) {
                event.type == SDL_KEYDOWN ? engine::Input::PressKey(*key) : engine::Input::ReleaseKey(*key);
            }
        }
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        HandleMouseButton(event.button, scale, drawableSize.y);
        break;
    case SDL_MOUSEMOTION:
        // Touches also arrive as mouse events; the finger events already carry them.
        if (event.motion.which != SDL_TOUCH_MOUSEID && (event.motion.state & SDL_BUTTON_LMASK) != 0) {
            // Motion with the left button up is dropped, so the mouse sends drags but no hovering.
            events.InjectPointerMove(ToPixels(event.motion.x, event.motion.y, scale, drawableSize.y), 0);
        }
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
        HandleFinger(event.tfinger, drawableSize);
        break;
    default:
        break;
    }
}

void PlatformEvents::HandleWindow(const SDL_WindowEvent& event) {
    switch (event.event) {
    case SDL_WINDOWEVENT_FOCUS_LOST:
        engine::Application::SetFocus(false);
        break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        engine::Application::SetFocus(true);
        break;
    case SDL_WINDOWEVENT_CLOSE:
        quitRequested = true;
        break;
    default:
        break;
    }
}

void PlatformEvents::HandleMouseButton(const SDL_MouseButtonEvent& event, const engine::Vector2& scale,
                                       float drawableHeight) {
    if (event.button != SDL_BUTTON_LEFT || event.which == SDL_TOUCH_MOUSEID) {
        return;
    }
    const engine::Vector2 position = ToPixels(event.x, event.y, scale, drawableHeight);
    if (event.type == SDL_MOUSEBUTTONDOWN) {
        events.InjectPointerDown(position, 0);
    } else {
        // Handle passes on only button down and button up, so this branch is the release.
        events.InjectPointerUp(position, 0);
    }
}

void PlatformEvents::HandleFinger(const SDL_TouchFingerEvent& event, const engine::Vector2& drawableSize) {
    // A mouse that SDL was asked to report as touches is already the mouse pointer.
    if (event.touchId == SDL_MOUSE_TOUCHID) {
        return;
    }
    // Only a press may claim a slot. A motion or lift from a finger without one yields -1 and is
    // dropped.
    const int pointer = FingerPointer(event.fingerId, event.type == SDL_FINGERDOWN);
    if (pointer < 0) {
        return;
    }
    // Finger positions come as fractions of the window, from its top-left corner.
    const engine::Vector2 position{event.x * drawableSize.x, (1.0f - event.y) * drawableSize.y};
    if (event.type == SDL_FINGERDOWN) {
        events.InjectPointerDown(position, pointer);
    } else if (event.type == SDL_FINGERMOTION) {
        events.InjectPointerMove(position, pointer);
    } else {
        events.InjectPointerUp(position, pointer);
        // Pointer numbers start at 1 and slots at 0, hence the subtraction. The slot is freed
        // after the release is sent, and the next finger down may then take the same number.
        fingers[static_cast<std::size_t>(pointer - 1)].reset();
    }
}

// Returns the finger's slot plus one, since pointer 0 is the mouse. With two fingers down as
// pointers 1 and 2, lifting the first lets a third become 1 while the second stays 2.
int PlatformEvents::FingerPointer(SDL_FingerID finger, bool claim) {
    for (std::size_t slot = 0; slot < fingers.size(); ++slot) {
        // An empty slot does not equal any id, not even 0. Looking for the finger before claiming
        // keeps a repeated press from taking a second slot.
        if (fingers[slot] == finger) {
            return static_cast<int>(slot) + 1;
        }
    }
    if (claim) {
        for (std::size_t slot = 0; slot < fingers.size(); ++slot) {
            if (!fingers[slot]) {
                fingers[slot] = finger;
                return static_cast<int>(slot) + 1;
            }
        }
    }
    // With all nine slots taken, a tenth finger gets no pointer, and its later motion and lift are
    // ignored as well.
    return -1;
}

} // namespace app
