#pragma once

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "framework/animator/animator_state_event_info.h"

namespace Quillon {

// Sits beside an Animator; the states' event behaviours raise their named moments here, so gameplay
// code subscribes in one place whichever state is playing.
class AnimatorStateEventListener : public engine::Behaviour {
public:
    [[nodiscard]] engine::Event<const AnimatorStateEventInfo&>& OnAnimationEvent() { return onAnimationEvent; }

private:
    engine::Event<const AnimatorStateEventInfo&> onAnimationEvent;
};

} // namespace Quillon
