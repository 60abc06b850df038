/*
 * Asks the abilities in list order on each update and starts the first whose Check says yes,
 * skipping empty entries.
 */
#include "game/characters/ability_decision_state.h"

#include "framework/state_machine/state_machine.h"

namespace game {

void AbilityDecisionState::OnUpdate(Quillon::StateMachine& stateMachine, int /*layer*/) {
    for (const engine::Ref<AbilityBase>& entry : Abilities) {
        AbilityBase* ability = entry.Get();
        if (ability != nullptr && ability->Check()) {
            stateMachine.SetState(ability, stateLayer);
            // Leaving here keeps a later ability from replacing the one just set.
            return;
        }
    }
}

} // namespace game
