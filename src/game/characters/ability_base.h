#pragma once

#include "framework/state_machine/state.h"

namespace game {

// A state that knows when it wants to run. The idle state of a character (AbilityDecisionState) asks
// its abilities in turn and starts the first that says yes.
class AbilityBase : public Quillon::State {
public:
    // Set in the scene: the layer the ability runs on, and sends back to its base state when done.
    int StateLayer = 0;

    // True when the ability wants to run now.
    [[nodiscard]] virtual bool Check() = 0;
};

} // namespace game
