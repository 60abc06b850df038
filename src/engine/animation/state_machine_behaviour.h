#pragma once

#include "engine/animation/animator_state_info.h"

namespace engine {

class Animator;

// Code attached to a state of an animator controller. Every animator gets its own instances (made by
// the state's factories when the animator takes the controller), so a behaviour may keep per-character
// fields. The hooks are called during the animators phase:
// - OnStateEnter when a transition into the state begins (or the layer starts in it),
// - OnStateUpdate every frame while the state is the current or the next one, after any enter,
// - OnStateExit when the transition out of the state ends.
class StateMachineBehaviour {
public:
    virtual ~StateMachineBehaviour() = default;

    virtual void OnStateEnter(Animator& /*animator*/, const AnimatorStateInfo& /*stateInfo*/, int /*layerIndex*/) {}
    virtual void OnStateUpdate(Animator& /*animator*/, const AnimatorStateInfo& /*stateInfo*/, int /*layerIndex*/) {}
    virtual void OnStateExit(Animator& /*animator*/, const AnimatorStateInfo& /*stateInfo*/, int /*layerIndex*/) {}
};

} // namespace engine
