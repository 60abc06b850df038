/*
 * Eases a look point toward the followed object in LateUpdate and places the camera from it,
 * holding still when there is no object.
 */
#include "game/camera/simple_game_camera.h"

#include "engine/core/time.h"
#include "game/camera/camera_placement.h"

namespace game {

void SimpleGameCamera::Awake() {
    if (engine::GameObject* wired = target.Get()) {
        // Going through SetTarget puts the look point on the object, so the first frames do not
        // glide in from the origin.
        SetTarget(wired->GetTransform());
    }
}

void SimpleGameCamera::LateUpdate() {
    if (target) {
        UpdatePosition(speed * engine::Time::DeltaTime());
    }
}

void SimpleGameCamera::SetTarget(engine::Transform& newTarget) {
    target = newTarget.GetGameObject().SelfRef();
    targetPos = newTarget.Position();
}

void SimpleGameCamera::UpdatePosition(float step) {
    const engine::GameObject* followed = target.Get();
    if (followed == nullptr) {
        return;
    }
    // With speed 10, a 0.05 s frame gives a step of 0.5 and halves the gap.
    targetPos = FollowLookPoint(targetPos, followed->GetTransform().Position(), step);
    PlaceCamera(GetTransform(), targetPos, yaw, pitch, distance);
}

} // namespace game
