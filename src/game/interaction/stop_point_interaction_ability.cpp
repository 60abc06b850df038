/*
 * Joins two sources of events: collider reports that engage or release a stop point, and state
 * changes of the character's machine that start or stop the work. Subclasses receive both through
 * four hooks. State changes are passed on whether or not a point is engaged, so the idle hooks
 * must cope with having none. The update covers what these events do not report, such as a machine
 * assigned late or a point switched off.
 */
#include "game/interaction/stop_point_interaction_ability.h"

#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "game/characters/ability_decision_state.h"
#include "game/interaction/stop_point.h"

namespace game {

void StopPointInteractionAbility::OnEnterInteract(engine::Collider& collider) {
    if (!collider.GetGameObject().CompareTag(StopPoint::Tag)) {
        return;
    }
    StopPoint* stopPoint = collider.GetGameObject().GetComponent<StopPoint>();
    if (stopPoint == nullptr || stopPoint->PointType() != stopPointType) {
        return;
    }
    lastCollider = collider.SelfRef<engine::Collider>();
    engaged = true;
    OnEnterStopPoint(*stopPoint);
}

void StopPointInteractionAbility::OnExitInteract(engine::Collider& collider) {
    // Only the collider engaged last can release the ability; after a second matching point has
    // been entered, leaving the first changes nothing.
    if (engaged && lastCollider == &collider) {
        Disengage();
    }
}

void StopPointInteractionAbility::OnChangedState(Quillon::State* state, int /*layer*/) {
    // The cast also accepts states derived from AbilityDecisionState, and a null state counts as
    // leaving rest.
    if (dynamic_cast<AbilityDecisionState*>(state) != nullptr) {
        OnEnterIdleState();
    } else {
        OnExitIdleState();
    }
}

void StopPointInteractionAbility::OnEnable() { ListenToStateMachine(); }

void StopPointInteractionAbility::ListenToStateMachine() {
    Quillon::StateMachine* machine = stateMachine.Get();
    if (machine == nullptr) {
        return;
    }
    // Remembered separately because the public field may be reassigned, while the listener has to
    // be removed from the machine it was added to.
    listenedMachine = stateMachine;
    // Holds the ability weakly: the listener may outlive it on a machine that lives longer.
    const engine::Ref<StopPointInteractionAbility> self = SelfRef<StopPointInteractionAbility>();
    stateListener = machine->OnChangedStateEvent.AddListener([self](Quillon::State* state, int layer) {
        if (StopPointInteractionAbility* ability = self.Get()) {
            ability->OnChangedState(state, layer);
        }
    });
}

void StopPointInteractionAbility::OnDisable() {
    if (Quillon::StateMachine* machine = listenedMachine.Get()) {
        machine->OnChangedStateEvent.RemoveListener(stateListener);
    }
    listenedMachine.Reset();
    stateListener = 0;
}

void StopPointInteractionAbility::Update() {
    // A machine wired after the ability was switched on is listened to from its first frame.
    if (!listenedMachine && stateMachine) {
        ListenToStateMachine();
    }
    if (!engaged) {
        return;
    }
    const engine::Collider* collider = lastCollider.Get();
    if (collider == nullptr || !collider->GetGameObject().ActiveInHierarchy()) {
        Disengage();
    }
}

void StopPointInteractionAbility::Disengage() {
    engine::Collider* collider = lastCollider.Get();
    // Looked up before the reference is reset. Both fields are cleared before the hook runs, so a
    // subclass asking for LastCollider there gets null.
    StopPoint* stopPoint = collider != nullptr ? collider->GetGameObject().GetComponent<StopPoint>() : nullptr;
    lastCollider.Reset();
    engaged = false;
    OnExitStopPoint(stopPoint);
}

} // namespace game
