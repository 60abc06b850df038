#pragma once

#include "engine/core/routine.h"

namespace engine {
class Animator;
}

namespace Quillon::UI {

// The wait every animated UI element uses for its animation to finish: the end of the current frame
// (so that a trigger just set has been taken), then until the animator's base layer is out of any
// transition and has played its state to the end. An element without an animator has nothing to
// play, so its wait ends with the frame.
[[nodiscard]] engine::Routine WaitForAnimationEnd(engine::Animator* animator);

} // namespace Quillon::UI
