#pragma once

#include "engine/core/scene.h"
#include "framework/joystick/joystick.h"

namespace content {

// The screen overlay that holds the on-screen stick: a fixed base with its knob, in the middle of a
// touch band along the bottom of the portrait screen, so a thumb finds it anywhere there.
Quillon::Joystick& BuildJoystickCanvas(engine::Scene& scene);

} // namespace content
