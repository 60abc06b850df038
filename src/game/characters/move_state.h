#pragma once

#include <cstddef>
#include <string_view>

#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/template.h"
#include "engine/math/vector.h"
#include "engine/navigation/nav_mesh_path.h"
#include "framework/animator/animator_state_event_listener.h"
#include "framework/state_machine/state.h"
#include "framework/time/delay.h"

namespace engine {
class Animator;
class AudioSource;
class NavMeshAgent;
} // namespace engine

namespace Quillon {
class StateMachine;
} // namespace Quillon

namespace game {

// The walking of a character, always on layer 0 of the nearest state machine at or above its object.
// It is steered one frame at a time (Move, as the player's controller does from the joystick) or walks
// a navigation path to a point (GoTargetPos, as workers do). Starting to walk switches layer 0 here and
// stopping sends it back to its base state. The run animation's steps play a sound and raise dust.
class MoveState : public Quillon::State {
public:
    // Set in the scene. `footStepParticle` makes the dust puff, once; the feet say where it bursts.
    float moveSpeed = 4.0f;
    engine::Ref<engine::AudioSource> footStepSound;
    engine::Template footStepParticle;
    engine::Ref<engine::GameObject> leftFoot;
    engine::Ref<engine::GameObject> rightFoot;

    [[nodiscard]] bool IsMove() const { return isMove; }
    [[nodiscard]] bool IsArrived() const { return isArrived; }

    // One frame of walking along `dir` at full speed, whatever its length, keeping to the mesh.
    void Move(const engine::Vector3& dir);
    void Stop();
    // Walks to the mesh point nearest `targetPos` (within 5 units; further away the old target stays).
    void GoTargetPos(const engine::Vector3& targetPos);

    void OnEnter(Quillon::StateMachine& stateMachine, int layer) override;
    void OnExit(Quillon::StateMachine& stateMachine, int layer) override;
    // Path following, while a target given by GoTargetPos is not reached yet.
    void OnUpdate(Quillon::StateMachine& stateMachine, int layer) override;

protected:
    void Awake() override;
    void OnDestroy() override;

    virtual void OnMoveStart();
    virtual void OnMoveEnd();

private:
    // A fresh path from where this object stands to the target.
    void Plan();
    void OnStepEvent(const Quillon::AnimatorStateEventInfo& info);
    void SpawnDustPuff(std::string_view eventName);

    bool isMove = false;
    bool isArrived = false;
    // Only a target given by GoTargetPos is walked to: a steered character (the player) is ticked
    // while it walks too, and must not be pulled toward a target it never had.
    bool followingPath = false;
    engine::Ref<engine::NavMeshAgent> agent;
    engine::Ref<engine::Animator> animator;
    engine::Ref<Quillon::StateMachine> stateMachine;
    engine::NavMeshPath path;
    std::size_t currentIndex = 0;
    engine::Vector3 targetPos{0.0f};
    Quillon::Delay delay;
    // The step events' source, kept to unsubscribe when this state goes away first.
    engine::Ref<Quillon::AnimatorStateEventListener> stepEvents;
    engine::Event<const Quillon::AnimatorStateEventInfo&>::ListenerId stepListener = 0;
    // One puff serves every step: its particles stay where they were emitted, so it is moved to each
    // foot and burst again rather than made anew, which would allocate at every step.
    engine::Ref<engine::GameObject> dustPuff;
};

} // namespace game
