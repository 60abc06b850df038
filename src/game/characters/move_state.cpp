/*
 * Drives walking in two ways that meet in Move, which feeds the animator and the navigation agent.
 * A steered walk calls Move every frame and ends with Stop; a path walk begins in GoTargetPos,
 * after which the state machine's OnUpdate ticks plan a path, follow its corners through Move and
 * call Stop on arrival. The first Move and the Stop switch layer 0 between this state and its base
 * state, and OnEnter and OnExit set the run animation to match. That animation's step events come
 * back through the listener added in Awake and set off the sound and the dust.
 */
#include "game/characters/move_state.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/graphics/particle_system.h"
#include "engine/math/horizontal_distance.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "framework/state_machine/state_machine.h"
#include "game/characters/character_turning.h"

namespace game {

namespace {

constexpr int MovementLayer = 0;
// The run animation is authored for this speed: RunSpeed 1 plays it as made.
constexpr float AnimatedRunSpeed = 5.0f;
constexpr float RePlanSeconds = 0.5f;
// How far from a point the mesh is searched for a place to stand on.
constexpr float SnapDistance = 5.0f;
constexpr float ArrivalDistance = 0.3f;
constexpr float CornerReachedDistance = 0.1f;
constexpr float PathTurnRate = 10.0f;
constexpr float MinStepPitch = 0.4f;
constexpr float MaxStepPitch = 1.2f;
constexpr std::string_view StepEventPrefix = "foot step";
constexpr std::string_view LeftStepEvent = "foot step left";
constexpr std::string_view RightStepEvent = "foot step right";

} // namespace

// Each of the four components is optional: a missing one leaves its reference empty, and every use
// tests for that, so a character without an animator still walks.
void MoveState::Awake() {
    const engine::GameObject& object = GetGameObject();
    if (auto* found = object.GetComponentInParent<engine::NavMeshAgent>()) {
        agent = found->SelfRef<engine::NavMeshAgent>();
    }
    if (auto* found = object.GetComponentInParent<engine::Animator>()) {
        animator = found->SelfRef<engine::Animator>();
    }
    if (auto* found = object.GetComponentInParent<Quillon::StateMachine>()) {
        stateMachine = found->SelfRef<Quillon::StateMachine>();
    }
    if (auto* found = object.GetComponentInParent<Quillon::AnimatorStateEventListener>()) {
        stepEvents = found->SelfRef<Quillon::AnimatorStateEventListener>();
        stepListener = found->OnAnimationEvent().AddListener(
            [this](const Quillon::AnimatorStateEventInfo& info) { OnStepEvent(info); });
    }
}

// The callback added in Awake captured `this`, so it has to be removed before this object is gone.
void MoveState::OnDestroy() {
    if (Quillon::AnimatorStateEventListener* listener = stepEvents.Get()) {
        listener->OnAnimationEvent().RemoveListener(stepListener);
    }
    // The puff is an object of its own that this state instantiated, so it is destroyed here too.
    if (engine::GameObject* puff = dustPuff.Get()) {
        engine::Object::Destroy(*puff);
    }
}

void MoveState::Move(const engine::Vector3& dir) {
    // Only the first call of a walk runs the start hook; later frames leave the state machine
    // alone.
    if (!isMove) {
        isMove = true;
        OnMoveStart();
    }
    if (engine::Animator* running = animator.Get()) {
        // The default speed gives 4 / 5 = 0.8, slowing the legs along with the body so the feet do
        // not slide.
        running->SetFloat("RunSpeed", moveSpeed / AnimatedRunSpeed);
    }
    if (engine::NavMeshAgent* walker = agent.Get()) {
        walker->Move(engine::Normalized(dir) * moveSpeed * engine::Time::DeltaTime());
    }
}

void MoveState::Stop() {
    // Without a walk in progress layer 0 is left alone, so Stop may be called every frame.
    if (isMove) {
        isMove = false;
        OnMoveEnd();
    }
}

void MoveState::GoTargetPos(const engine::Vector3& target) {
    engine::NavMeshHit hit;
    if (engine::NavMesh::SamplePosition(target, hit, SnapDistance, engine::NavMesh::AllAreas)) {
        targetPos = hit.Position;
    }
    isArrived = false;
    followingPath = true;
    if (Quillon::StateMachine* machine = stateMachine.Get()) {
        // Layer 0 must hold this state for OnUpdate to tick; isMove is left for the first Move to
        // set.
        machine->SetState(this, MovementLayer);
    }
}

void MoveState::OnMoveStart() {
    if (Quillon::StateMachine* machine = stateMachine.Get()) {
        machine->SetState(this, MovementLayer);
    }
}

void MoveState::OnMoveEnd() {
    if (Quillon::StateMachine* machine = stateMachine.Get()) {
        machine->SetBaseState(MovementLayer);
    }
}

void MoveState::OnEnter(Quillon::StateMachine& /*stateMachine*/, int /*layer*/) {
    if (engine::Animator* running = animator.Get()) {
        running->SetBool("IsRun", true);
    }
}

void MoveState::OnExit(Quillon::StateMachine& /*stateMachine*/, int /*layer*/) {
    if (engine::Animator* running = animator.Get()) {
        running->SetBool("IsRun", false);
    }
}

void MoveState::OnUpdate(Quillon::StateMachine& /*stateMachine*/, int /*layer*/) {
    if (!followingPath) {
        return;
    }
    // Plans on the first tick and again after each half second, which picks up a changed target
    // and the character's real position.
    if (!delay.IsStart() || delay.IsTimeOut(RePlanSeconds)) {
        Plan();
    }
    if (path.Corners.empty()) {
        return;
    }
    engine::Transform& root = GetTransform().Root();
    // Both read before this tick's move and turn.
    const engine::Vector3 position = root.Position();
    const engine::Vector3 corner = path.Corners[currentIndex];

    // Steps along the facing rather than straight at the corner, so the character rounds bends
    // while the turn catches up.
    Move(root.Forward());
    // The zero height keeps the body level on slopes. At 1/60 s a frame the factor is 10 / 60,
    // about a sixth of the remaining turn.
    TurnToward(root, engine::Normalized({corner.x - position.x, 0.0f, corner.z - position.z}),
               engine::Time::DeltaTime() * PathTurnRate);

    // With three corners, 0 and 1 are passed once within 0.1 units, while 2 is kept until arrival,
    // so the index stays in range.
    if (currentIndex + 1 >= path.Corners.size()) {
        // A path that ends short of the target (a partial one) never arrives: re-planning goes on.
        if (engine::HorizontalDistance(position, targetPos) < ArrivalDistance) {
            isArrived = true;
            followingPath = false;
            // Dropped so that the next target cannot start out along the finished path.
            path.ClearCorners();
            Stop();
        }
    } else if (engine::HorizontalDistance(position, corner) <= CornerReachedDistance) {
        ++currentIndex;
    }
}

void MoveState::Plan() {
    engine::Vector3 from = GetTransform().Position();
    engine::NavMeshHit hit;
    if (engine::NavMesh::SamplePosition(from, hit, SnapDistance, engine::NavMesh::AllAreas)) {
        from = hit.Position;
    }
    path.ClearCorners();
    if (engine::NavMesh::CalculatePath(from, targetPos, engine::NavMesh::AllAreas, path)) {
        currentIndex = 0;
    }
    // Restarted even when no path was found, so a failed search is retried after the delay and not
    // on every tick.
    delay.Start();
}

void MoveState::OnStepEvent(const Quillon::AnimatorStateEventInfo& info) {
    if (!info.eventName.starts_with(StepEventPrefix)) {
        return;
    }
    if (engine::AudioSource* sound = footStepSound.Get()) {
        sound->SetPitch(engine::Random::Range(MinStepPitch, MaxStepPitch));
        sound->Play();
    }
    SpawnDustPuff(info.eventName);
}

void MoveState::SpawnDustPuff(std::string_view eventName) {
    if (!footStepParticle.IsValid()) {
        return;
    }
    engine::Vector3 at = GetTransform().Position();
    // A plain "foot step" passes the prefix test but names neither foot, so the dust bursts at
    // this object's position, as it does when the foot is not set.
    const engine::GameObject* foot = eventName == LeftStepEvent    ? leftFoot.Get()
                                     : eventName == RightStepEvent ? rightFoot.Get()
                                                                   : nullptr;
    if (foot != nullptr) {
        at = foot->GetTransform().Position();
    }
    engine::GameObject* puff = dustPuff.Get();
    // Made at the first step, and again if the puff has been destroyed since.
    if (puff == nullptr) {
        puff = &engine::Object::Instantiate(footStepParticle);
        puff->SetActive(true);
        dustPuff = puff->SelfRef();
    }
    // Placed before playing: a burst is emitted where the puff stands when it plays.
    puff->GetTransform().SetPosition(at);
    if (auto* particles = puff->GetComponent<engine::ParticleSystem>()) {
        particles->Play();
    }
}

} // namespace game
