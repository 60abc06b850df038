#pragma once

#include <string>
#include <vector>

#include "engine/animation/state_machine_behaviour.h"
#include "engine/core/ref.h"
#include "framework/animator/animator_state_event_listener.h"

namespace Quillon {

// Named moments of an animation state, raised on the AnimatorStateEventListener of the animator's
// object when the state's playhead reaches them. Each moment fires once per pass of the clip, in the
// first update at or after its time, so a looping state fires its moments again on every pass.
// Leaving the state fires nothing.
class AnimatorStateEvents : public engine::StateMachineBehaviour {
public:
    struct EventInfo {
        std::string eventName;
        // 0 = start of the clip, 1 = end.
        float normalizedTime = 0.0f;
        // Fired in the current pass.
        bool isTriggered = false;
    };

    AnimatorStateEvents() = default;
    explicit AnimatorStateEvents(std::vector<EventInfo> events);

    // Authored, in firing priority order: moments due in the same update fire in this order.
    std::vector<EventInfo> Events;

    void ResetTriggers();

    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo, int layerIndex) override;
    void OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo,
                       int layerIndex) override;

private:
    // Passes completed since the state was entered.
    float loopCount = 0.0f;
    // Found at the first entry; looked up again on an entry after it has been destroyed.
    engine::Ref<AnimatorStateEventListener> listener;
};

} // namespace Quillon
