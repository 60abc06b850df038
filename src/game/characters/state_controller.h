#pragma once

#include <vector>

#include "framework/state_machine/state_machine.h"

namespace game {

// The state machine that does nothing by itself: no layer enters its base state and no state ticks
// unless other code asks, for characters whose states are driven from outside.
class StateController : public Quillon::StateMachine {
public:
    explicit StateController(std::vector<Layer> layers = {});
};

} // namespace game
