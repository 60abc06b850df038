/*
 * Keeps a smoothed look point, targetPos, and places the camera from it by the current angles and
 * distance. LateUpdate advances that point once a frame, and the routines do not move the camera
 * themselves. A focus swaps target and speed, then waits for LateUpdate to carry the look point
 * over; a zoom changes only distance, which the next placement picks up.
 */
#include "game/camera/game_camera.h"

#include <cmath>
#include <utility>

#include "engine/core/application.h"
#include "engine/core/input.h"
#include "engine/core/time.h"
#include "game/camera/camera_placement.h"
#include "game/services/game_controller.h"

namespace game {

namespace {

constexpr float FocusArrivalDistance = 0.1f;
constexpr float FocusPauseSeconds = 1.5f;
constexpr float ZoomUnitsPerSecond = 5.0f;
constexpr float CloseZoomDistance = 10.0f;

// Creative mode films the island from closer up.
float PlayDistance() {
    const GameController* controller = GameController::Instance();
    return controller != nullptr && controller->IsCreativeMode() ? 24.0f : 30.0f;
}

} // namespace

void GameCamera::Awake() {
    instance = SelfRef<GameCamera>();
    distance = PlayDistance();
    if (engine::GameObject* wired = target.Get()) {
        SetTarget(wired->GetTransform());
    }
}

void GameCamera::LateUpdate() {
    if (!target) {
        return;
    }
    // The same step is read in two ways: with speed 10 and a 0.02 s frame it is 0.2, a fifth of
    // the remaining gap when following, but 0.2 world units when focused.
    UpdatePosition(speed * engine::Time::DeltaTime());
    if (engine::Application::IsEditor()) {
        // Development keys; R before F, so F wins a frame with both.
        if (engine::Input::GetKeyDown(engine::Key::R)) {
            ZoomTo(CloseZoomDistance);
        }
        if (engine::Input::GetKeyDown(engine::Key::F)) {
            ZoomTo(PlayDistance());
        }
    }
}

void GameCamera::SetTarget(engine::Transform& newTarget) {
    SetEnabled(true);
    target = newTarget.GetGameObject().SelfRef();
    targetPos = newTarget.Position();
}

void GameCamera::FocusTarget(engine::Transform& focusTarget, float focusSpeed) {
    if (isFocused) {
        return;
    }
    // Set before the routine starts, so a second call in the same frame is already turned away.
    isFocused = true;
    StartRoutine(IFocusTarget(focusTarget.GetGameObject().SelfRef(), focusSpeed));
}

engine::Routine GameCamera::IFocusTarget(engine::Ref<engine::GameObject> focusTarget, float focusSpeed) {
    // Both are saved before being overwritten below: the way back needs the old target, and the
    // old speed returns only after that leg is over.
    const engine::Ref<engine::GameObject> followed = target;
    const float followSpeed = speed;
    // IsFocused is already set, so the look point now travels at a constant focusSpeed.
    target = focusTarget;
    speed = focusSpeed;
    // The predicates capture the routine's own locals by reference: a wait may hold nothing that
    // needs destroying.
    co_await engine::WaitUntil{[this, &focusTarget] { return LegOver(focusTarget); }};
    co_await engine::WaitForSeconds{FocusPauseSeconds};
    target = followed;
    co_await engine::WaitUntil{[this, &followed] { return LegOver(followed); }};
    // The flag and the speed change with no wait between them, so no frame reads a speed in units
    // per second as a follow rate, or the other way round.
    isFocused = false;
    speed = followSpeed;
}

bool GameCamera::LegOver(const engine::Ref<engine::GameObject>& awaited) const {
    const engine::GameObject* object = awaited.Get();
    // An empty reference ends the leg at once, so a focus begun with nothing followed does not
    // wait forever on its way back.
    if (object == nullptr || target.Get() != object) {
        return true;
    }
    return engine::Distance(targetPos, object->GetTransform().Position()) < FocusArrivalDistance;
}

engine::Routine GameCamera::Zoom(float goal) {
    // Exact comparison can end the loop because the last step assigns goal itself. From 30 to 10
    // with 0.1 s frames each step is 0.5, about 40 frames or four seconds; a distance already at
    // goal ends without waiting a frame.
    while (distance != goal) {
        const float step = ZoomUnitsPerSecond * engine::Time::DeltaTime();
        const float gap = goal - distance;
        distance = std::abs(gap) <= step ? goal : distance + std::copysign(step, gap);
        co_await engine::NextFrame{};
    }
}

void GameCamera::ZoomTo(float goal) {
    // Two zooms running toward different goals would pull distance back and forth, and neither
    // might ever reach its end.
    StopRoutine(zoomRoutine);
    zoomRoutine = StartRoutine(Zoom(goal));
}

void GameCamera::UpdatePosition(float step) {
    const engine::GameObject* followed = target.Get();
    if (followed == nullptr) {
        return;
    }
    const engine::Vector3 goal = followed->GetTransform().Position();
    targetPos = isFocused ? engine::MoveTowards(targetPos, goal, step) : FollowLookPoint(targetPos, goal, step);
    PlaceCamera(GetTransform(), targetPos, yaw, pitch, distance);
}

} // namespace game
