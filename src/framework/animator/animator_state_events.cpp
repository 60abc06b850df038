#include "framework/animator/animator_state_events.h"

#include <utility>

#include "engine/animation/animator.h"
#include "engine/core/game_object.h"

namespace Quillon {

AnimatorStateEvents::AnimatorStateEvents(std::vector<EventInfo> events) : Events(std::move(events)) {}

void AnimatorStateEvents::ResetTriggers() {
    for (EventInfo& entry : Events) {
        entry.isTriggered = false;
    }
}

void AnimatorStateEvents::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& /*stateInfo*/,
                                       int /*layerIndex*/) {
    if (!listener) {
        if (AnimatorStateEventListener* found = animator.GetGameObject().GetComponent<AnimatorStateEventListener>()) {
            listener = found->SelfRef<AnimatorStateEventListener>();
        }
    }
    loopCount = 0.0f;
    ResetTriggers();
}

void AnimatorStateEvents::OnStateUpdate(engine::Animator& /*animator*/, const engine::AnimatorStateInfo& stateInfo,
                                        int layerIndex) {
    // The playhead counts passes (2.5 is halfway through the third); the moments are times within one.
    const float passTime = stateInfo.NormalizedTime - loopCount;
    for (EventInfo& entry : Events) {
        if (entry.isTriggered || entry.normalizedTime > passTime) {
            continue;
        }
        entry.isTriggered = true;
        // Without a listener the moment passes unheard; a listener may be destroyed by an earlier one.
        if (AnimatorStateEventListener* target = listener.Get()) {
            target->OnAnimationEvent().Invoke(
                AnimatorStateEventInfo(entry.eventName, stateInfo, entry.normalizedTime, layerIndex));
        }
    }
    if (passTime >= 1.0f) {
        ResetTriggers();
        loopCount += 1.0f;
    }
}

} // namespace Quillon
