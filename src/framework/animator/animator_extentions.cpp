#include "framework/animator/animator_extentions.h"

#include "engine/animation/animator.h"
#include "engine/core/ref.h"

namespace Quillon::AnimatorExtentions {

namespace {

// Holds the animator weakly: the routine may outlive it. The wait refers to the parameters, which live
// in the routine's frame for as long as it waits.
engine::Routine WaitForNormalizedTime(engine::Ref<engine::Animator> animator, int layer, float normalizedTime) {
    co_await engine::WaitForEndOfFrame{};
    co_await engine::WaitUntil{[&animator, &layer, &normalizedTime] {
        const engine::Animator* live = animator.Get();
        return live == nullptr || IsNormalizedTime(*live, layer, normalizedTime);
    }};
}

} // namespace

bool IsNormalizedTime(const engine::Animator& animator, int layer, float normalizedTime) {
    return !animator.IsInTransition(layer) && animator.GetCurrentAnimatorStateInfo(layer).NormalizedTime >= normalizedTime;
}

engine::Routine IsNormalizedTimeRoutine(engine::Animator& animator, int layer, float normalizedTime) {
    return WaitForNormalizedTime(animator.SelfRef<engine::Animator>(), layer, normalizedTime);
}

} // namespace Quillon::AnimatorExtentions
