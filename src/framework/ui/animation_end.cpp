/*
 * Chooses the wait for an animation's end: the end of the frame without an animator, otherwise
 * normalized time 1.0 on layer 0.
 */
#include "framework/ui/animation_end.h"

#include "engine/animation/animator.h"
#include "framework/animator/animator_extentions.h"

namespace Quillon::UI {

namespace {
engine::Routine EndOfFrame() { co_await engine::WaitForEndOfFrame{}; }
} // namespace

engine::Routine WaitForAnimationEnd(engine::Animator* animator) {
    if (animator == nullptr) {
        return EndOfFrame();
    }
    return AnimatorExtentions::IsNormalizedTimeRoutine(*animator, 0, 1.0f);
}

} // namespace Quillon::UI
