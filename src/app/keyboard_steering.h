#pragma once

#include "engine/core/ref.h"
#include "engine/math/vector.h"

namespace engine {
class SceneManager;
}

namespace Quillon {
class Joystick;
}

namespace app {

// The direction that WASD and the arrow keys hold down, as the on-screen joystick reports one: x to
// the right and y up the screen, of length 1 (diagonals included), or zero when none is held or
// opposite keys cancel.
[[nodiscard]] engine::Vector2 KeyboardDirection();

// On desktop the keys steer in place of a finger: once per frame, after input, this hands the
// keyboard's direction to the loaded scenes' joystick, looked up again whenever the last one is gone.
class KeyboardSteering {
public:
    void Steer(engine::SceneManager& scenes);

private:
    engine::Ref<Quillon::Joystick> joystick;
};

} // namespace app
