#pragma once

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/physics/collider.h"
#include "framework/state_machine/state_machine.h"
#include "game/interaction/interaction_ability.h"
#include "game/interaction/stop_point_type.h"

namespace game {

class StopPoint;

// An ability bound to stop points of one type: it engages when the character enters such a point,
// works while the character rests in its decision state (AbilityDecisionState), and lets go when the
// character leaves the point or the point is switched off under it.
//
// Free (no point) -> entering a matching point -> engaged -> entering the decision state -> working;
// any other state goes back to engaged; leaving the point, or the point's object turning inactive,
// goes back to free.
class StopPointInteractionAbility : public InteractionAbility {
public:
    // Set in the scene.
    StopPointType stopPointType = StopPointType::ItemRequirement;
    engine::Ref<Quillon::StateMachine> stateMachine;

    // The point's type is read here only, so a point that changes type counts from the next entry.
    void OnEnterInteract(engine::Collider& collider) override;
    void OnExitInteract(engine::Collider& collider) override;
    // Listens to the state machine while enabled; entering any decision state counts as coming to rest.
    void OnChangedState(Quillon::State* state, int layer);

    // The stop point's collider the ability is engaged with, or null.
    [[nodiscard]] engine::Collider* LastCollider() const { return lastCollider.Get(); }

protected:
    // The character came to rest on the engaged point; start the work.
    virtual void OnEnterIdleState() = 0;
    // The character left its rest; pause or end the work.
    virtual void OnExitIdleState() = 0;
    // The character entered a point of this ability's type; remember what it serves.
    virtual void OnEnterStopPoint(StopPoint& stopPoint) = 0;
    // The character left the engaged point, or the point went away; end the work and forget it. The
    // point is null when it has been destroyed.
    virtual void OnExitStopPoint(StopPoint* stopPoint) = 0;

    void OnEnable() override;
    void OnDisable() override;
    // Subclasses that step every frame call this first.
    void Update() override;

private:
    void ListenToStateMachine();
    void Disengage();

    engine::Ref<engine::Collider> lastCollider;
    // Kept beside the collider so that a point destroyed outright still disengages.
    bool engaged = false;
    engine::Ref<Quillon::StateMachine> listenedMachine;
    engine::Event<Quillon::State*, int>::ListenerId stateListener = 0;
};

} // namespace game
