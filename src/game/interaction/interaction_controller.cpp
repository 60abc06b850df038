/*
 * Forwards trigger enter and exit calls to the listed abilities, skipping references that are
 * empty or destroyed. Nothing is filtered here, so an ability must itself ignore volumes that do
 * not concern it.
 */
#include "game/interaction/interaction_controller.h"

#include "game/interaction/interaction_ability.h"

namespace game {

void InteractionController::OnTriggerEnter(engine::Collider& other) {
    for (const engine::Ref<InteractionAbility>& entry : abilities) {
        if (InteractionAbility* ability = entry.Get()) {
            ability->OnEnterInteract(other);
        }
    }
}

void InteractionController::OnTriggerExit(engine::Collider& other) {
    for (const engine::Ref<InteractionAbility>& entry : abilities) {
        if (InteractionAbility* ability = entry.Get()) {
            ability->OnExitInteract(other);
        }
    }
}

} // namespace game
