#pragma once

#include "engine/core/routine.h"

namespace engine {
class Animator;
}

namespace Quillon::AnimatorExtentions {

// True when `layer` is not in a transition and its current state has played to `normalizedTime`
// (1 = the end of the first pass).
[[nodiscard]] bool IsNormalizedTime(const engine::Animator& animator, int layer, float normalizedTime);

// Waits for the end of the current frame, so that a state just asked for has begun, then until
// IsNormalizedTime holds, checking once a frame. Ends as well when the animator is destroyed, since
// nothing would ever play to that point.
[[nodiscard]] engine::Routine IsNormalizedTimeRoutine(engine::Animator& animator, int layer, float normalizedTime);

} // namespace Quillon::AnimatorExtentions
