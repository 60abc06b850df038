#pragma once

#include <cstdint>

namespace Quillon {

// Where a joystick's base sits.
enum class JoystickType : std::int32_t {
    // Always at its authored place.
    Fixed = 0,
    // Jumps to where the finger touches.
    Floating = 1,
    // Jumps to the touch and is pulled along when the finger goes past the move threshold.
    Dynamic = 2,
};

} // namespace Quillon
