/*
 * Runs one animator trigger at a time: SetTrigger enables the animator and starts ITrigger, which
 * sets the trigger, waits and disables the animator again.
 */
#include "framework/ui/animator_trigger_behaviour.h"

#include "engine/animation/animator.h"
#include "framework/ui/animation_end.h"

namespace Quillon::UI {

void AnimatorTriggerBehaviour::SetTrigger(std::string_view triggerName) {
    if (engine::Animator* live = animator.Get()) {
        live->SetEnabled(true);
    }
    // Left running, the earlier routine would switch the animator off during the new animation.
    StopRoutine(triggerRoutine);
    triggerRoutine = StartRoutine(ITrigger(std::string(triggerName)));
}

engine::Routine AnimatorTriggerBehaviour::ITrigger(std::string triggerName) {
    if (engine::Animator* live = animator.Get()) {
        live->SetTrigger(triggerName);
    }
    co_await WaitForAnimationEnd(animator.Get());
    if (engine::Animator* live = animator.Get()) {
        live->SetEnabled(false);
    }
}

} // namespace Quillon::UI
