#include "game/characters/character_controller.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/math/quaternion.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "framework/joystick/joystick.h"
#include "game/camera/game_camera.h"
#include "game/characters/character_turning.h"
#include "game/characters/move_state.h"
#include "game/data/game_data_controller.h"

namespace game {

namespace {

// The stick's direction laid on the ground and turned by the camera's heading, so that up on the
// stick walks where the camera looks and right walks to the camera's right. A camera looking
// straight down has no heading and leaves the stick as it is.
[[nodiscard]] engine::Vector3 CameraRelative(const engine::Vector2& stick, const engine::Vector3& cameraForward) {
    const engine::Vector3 ground(cameraForward.x, 0.0f, cameraForward.z);
    // Clockwise seen from above, from the world's forward.
    const float heading = glm::dot(ground, ground) < 1e-15f ? 0.0f : glm::degrees(std::atan2(ground.x, ground.z));
    return engine::Quaternions::AngleAxis(heading, engine::Vectors::Up) * engine::Vector3(stick.x, 0.0f, stick.y);
}

} // namespace

void CharacterController::Awake() {
    instance = SelfRef<CharacterController>();
    if (auto* found = GetGameObject().GetComponent<engine::NavMeshAgent>()) {
        agent = found->SelfRef<engine::NavMeshAgent>();
    }
    if (auto* found = GetGameObject().GetComponentInChildren<MoveState>()) {
        moveState = found->SelfRef<MoveState>();
    }
}

bool CharacterController::IsMove() const {
    const MoveState* walking = moveState.Get();
    return walking != nullptr && walking->IsMove();
}

bool CharacterController::DisableAgent() const {
    const engine::NavMeshAgent* walker = agent.Get();
    return walker == nullptr || !walker->IsEnabled();
}

void CharacterController::SetDisableAgent(bool value) {
    if (engine::NavMeshAgent* walker = agent.Get()) {
        walker->SetEnabled(!value);
    }
}

void CharacterController::Update() {
    MoveState* walking = moveState.Get();
    if (walking == nullptr) {
        return;
    }
    const Quillon::Joystick* stick = joystick.Get();
    const engine::Vector2 direction = stick != nullptr ? stick->Direction() : engine::Vector2(0.0f);
    const GameCamera* camera = GameCamera::Instance();
    const bool focused = camera != nullptr && camera->IsFocused();
    if (glm::length(direction) <= 0.0f || focused || disableMove) {
        walking->Stop();
        return;
    }
    const engine::Vector3 cameraForward =
        camera != nullptr ? camera->GetTransform().Forward() : engine::Vectors::Forward;
    engine::Transform& transform = GetTransform();
    TurnToward(transform, CameraRelative(direction, cameraForward), rotateSpeed * engine::Time::DeltaTime());
    // Along the facing, not the stick: the character walks where it looks and swings round over a few
    // frames.
    walking->Move(transform.Forward());
    StoreCharacterPosition();
}

void CharacterController::SetPosition(const engine::Vector3& position) {
    engine::Transform& transform = GetTransform();
    transform.SetParent(nullptr);
    // A switched-off agent (on a boat) cannot teleport; the character is put there all the same, and
    // the agent finds the mesh under it once it is switched on again.
    engine::NavMeshAgent* walker = agent.Get();
    if (walker == nullptr || !walker->Warp(position)) {
        transform.SetPosition(position);
    }
    if (GameCamera* camera = GameCamera::Instance()) {
        camera->SetTarget(transform);
    }
    StoreCharacterPosition();
}

void CharacterController::StoreCharacterPosition() const {
    GameDataController* owner = GameDataController::Instance();
    if (GameData* record = owner != nullptr ? owner->Data() : nullptr) {
        record->WorldData.CharacterPosition = GetTransform().Position();
    }
}

} // namespace game
