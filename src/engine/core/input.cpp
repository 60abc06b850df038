/*
 * Records an edge only when the held state really changes, so a repeated press while a key is down
 * adds no second one.
 */
#include "engine/core/input.h"

namespace engine {

void Input::PressKey(Key key) {
    if (!held[Index(key)]) {
        pressed[Index(key)] = true;
    }
    held[Index(key)] = true;
}

void Input::ReleaseKey(Key key) {
    if (held[Index(key)]) {
        released[Index(key)] = true;
    }
    held[Index(key)] = false;
}

void Input::EndFrame() {
    pressed.reset();
    released.reset();
}

void Input::Reset() {
    held.reset();
    EndFrame();
}

} // namespace engine
