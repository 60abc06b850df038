#pragma once

#include "engine/core/component.h"

namespace Quillon {

class StateMachine;

// One behaviour of a character, run by a state machine layer while it is that layer's current state.
// The same state may be current on several layers at once; every call names the layer it is made for.
class State : public engine::Behaviour {
public:
    // The state has just become the current state of `layer`.
    virtual void OnEnter(StateMachine& /*stateMachine*/, int /*layer*/) {}
    // The state has just stopped being the current state of `layer`; the layer already holds its successor.
    virtual void OnExit(StateMachine& /*stateMachine*/, int /*layer*/) {}
    // Once per tick of `layer` while the state is current there.
    virtual void OnUpdate(StateMachine& /*stateMachine*/, int /*layer*/) {}

protected:
    State() = default;
};

} // namespace Quillon
