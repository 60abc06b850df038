#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "framework/state_machine/state.h"
#include "game/characters/ability_base.h"

namespace game {

// The idle state of a character: every tick it starts the first of its abilities that wants to run.
// Entering any decision state is how the rest of the game tells that a character has become idle.
class AbilityDecisionState : public Quillon::State {
public:
    // Set in the scene: the layer the chosen ability is started on, and the abilities in priority order.
    int stateLayer = 0;
    std::vector<engine::Ref<AbilityBase>> Abilities;

    void OnUpdate(Quillon::StateMachine& stateMachine, int layer) override;
};

} // namespace game
