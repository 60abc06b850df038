#pragma once

#include "engine/math/vector.h"

namespace app {

// The direction that WASD and the arrow keys hold down, as the on-screen joystick reports one: x to
// the right and y up the screen, of length 1 (diagonals included), or zero when none is held or
// opposite keys cancel. On desktop it steers in place of a finger.
[[nodiscard]] engine::Vector2 KeyboardDirection();

} // namespace app
