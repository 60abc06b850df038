#pragma once

#include <vector>

#include "framework/state_machine/state_machine.h"

namespace game {

// The state machine that runs by itself: every layer enters its base state when the component is
// created, and the layers tick once per frame. Characters that walk and work carry this one.
class StateMachineController : public Quillon::StateMachine {
public:
    explicit StateMachineController(std::vector<Layer> layers = {});

    void Awake() override;
    void Update() override;
};

} // namespace game
