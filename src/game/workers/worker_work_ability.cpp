/*
 * Sends a worker to the nearest workable object, turns it and starts its swing, one step further
 * at each OnUpdate. Start lists the candidates once, and Retarget picks among them on a timer and
 * gives the walker its destination. After arrival TurnTowardTarget runs at each update until the
 * worker faces the target; then the swing starts and isWorking marks it as begun. The layer goes
 * back to its base state when the swing is over, when the target stops being workable or when the
 * bag has no room.
 */
#include "game/workers/worker_work_ability.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/quaternion.h"
#include "framework/state_machine/state_machine.h"
#include "game/characters/character_turning.h"
#include "game/characters/move_state.h"
#include "game/guidance/pathfing_object.h"
#include "game/items/worker_bag_controller.h"
#include "game/weapons/close_attack_ability.h"
#include "game/weapons/fragile_object.h"
#include "game/workers/extentions.h"
#include "game/workers/worker_bag_fill.h"
#include "game/world/world_controller.h"

namespace game {

namespace {

constexpr float TurnRate = 10.0f;
// Facing the target closer than this starts the swing.
constexpr float FacingDegrees = 1.0f;
// A target closer than this on the ground has no direction to face: the worker swings at once.
constexpr float SameSpotSquared = 1e-10f;

// Live, and no unfinished building stands in the way to it.
bool IsWorkable(const FragileObject& object) {
    // An object without a region has nothing that could block it, so being live is enough.
    const PathfingObject* region = object.PathfingObject();
    return object.IsLive() && (region == nullptr || !region->IsBlocking());
}

// Where the worker stands to work the object: its region's point nearest to the worker.
engine::Vector3 StandingPoint(const FragileObject& object, const engine::Vector3& from) {
    const PathfingObject* region = object.PathfingObject();
    return region != nullptr ? region->GetNearPos(from) : object.GetTransform().Position();
}

} // namespace

void WorkerWorkAbility::Awake() {
    if (auto* found = GetGameObject().GetComponentInParent<WorkerBagController>()) {
        bagController = found->SelfRef<WorkerBagController>();
    }
}

void WorkerWorkAbility::Start() {
    const WorldController* world = WorldController::Instance();
    if (world == nullptr) {
        return;
    }
    for (MapObject* mapObject : world->MapObjects(mapObjectType.ObjectName)) {
        // Objects that are not live are listed too. IsWorkable is asked at each pick, so one that
        // becomes live later can be chosen then.
        if (auto* harvestable = mapObject->GetGameObject().GetComponent<FragileObject>()) {
            fragileObjects.push_back(harvestable->SelfRef<FragileObject>());
        }
    }
}

bool WorkerWorkAbility::Check() {
    const WorkerBagController* bag = bagController.Get();
    return bag != nullptr && HasRoom(*bag);
}

FragileObject* WorkerWorkAbility::Target() const { return target.Get(); }

void WorkerWorkAbility::OnExit(Quillon::StateMachine& /*stateMachine*/, int /*layer*/) {
    target.Reset();
    isWorking = false;
}

void WorkerWorkAbility::OnUpdate(Quillon::StateMachine& stateMachine, int layer) {
    const CloseAttackAbility* swing = closeAttackAbility.Get();
    const bool swinging = swing != nullptr && swing->IsAttacking();
    // The first pick comes at once, as the delay has not been started yet. If the 2 seconds run
    // out during a swing, the pick waits for the first update after it; finding an object then
    // clears isWorking, and the worker heads for it without passing through the base state.
    if (!swinging && (!delay.IsStart() || delay.IsTimeOut(RetargetSeconds))) {
        Retarget(stateMachine, layer);
    }
    const FragileObject* current = target.Get();
    if (current == nullptr) {
        return;
    }
    // Felled, blocked or the bag filled on the way: the worker decides again.
    if (!IsWorkable(*current) || !Check()) {
        // This can also happen in mid-swing, as soon as the object is felled: the layer is handed
        // back without waiting for the swing to end.
        stateMachine.SetBaseState(layer);
        return;
    }
    // A swing was started at this target and is no longer running, so it is over.
    if (isWorking && !swinging) {
        stateMachine.SetBaseState(layer);
        return;
    }
    const MoveState* walker = moveState.Get();
    // isWorking here means the swing is still under way, so there is nothing to do but wait.
    if (isWorking || walker == nullptr || !walker->IsArrived()) {
        return;
    }
    if (TurnTowardTarget(*current)) {
        stateMachine.SetState(closeAttackAbility.Get(), ActionLayer);
        isWorking = true;
    }
}

void WorkerWorkAbility::Retarget(Quillon::StateMachine& stateMachine, int layer) {
    const engine::Vector3 from = GetTransform().Position();
    FragileObject* found = Extentions::GetNearest(fragileObjects, from, IsWorkable);
    if (found != nullptr) {
        target = found->SelfRef<FragileObject>();
        isWorking = false;
        if (MoveState* walker = moveState.Get()) {
            walker->GoTargetPos(StandingPoint(*found, from));
        }
    } else {
        // With room in the bag the worker stays in this state without a target and looks again
        // after the delay.
        target.Reset();
        if (!Check()) {
            stateMachine.SetBaseState(layer);
        }
    }
    // Started whether or not something was found, so that a fruitless search isn't repeated at
    // every update.
    delay.Start();
}

bool WorkerWorkAbility::TurnTowardTarget(const FragileObject& current) const {
    // The root is turned, not this object, so that the whole worker faces the target.
    engine::Transform& root = GetTransform().Root();
    const engine::Vector3 to = current.GetTransform().Position() - root.Position();
    // Height is dropped so that a higher or lower target doesn't tilt the worker: an offset of (3,
    // 5, 4) becomes (3, 0, 4), with squared length 25. Below SameSpotSquared, about 0.00001 units
    // apart, there is no usable direction for LookRotation.
    const engine::Vector3 flat(to.x, 0.0f, to.z);
    if (glm::dot(flat, flat) < SameSpotSquared) {
        return true;
    }
    TurnToward(root, flat, engine::Time::DeltaTime() * TurnRate);
    const engine::Quaternion facing = engine::Quaternions::LookRotation(flat, engine::Vectors::Up);
    // Measured after this update's turn, so the swing can start in the same update: 0.5 degrees
    // off counts as facing, 3 degrees does not.
    return engine::Quaternions::Angle(root.Rotation(), facing) < FacingDegrees;
}

} // namespace game
