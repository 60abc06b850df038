/*
 * Interpolates its object from the position held at Play to the target's current one. Being
 * enabled is what keeps it moving, and arrival raises `onCompleted` before switching it off.
 */
#include "game/items/lerp_target_transform.h"

#include <algorithm>

#include "engine/core/time.h"
#include "framework/pooling/pooled_release.h"

namespace game {

void LerpTargetTransform::Awake() { SetEnabled(false); }

void LerpTargetTransform::Play() {
    SetEnabled(true);
    startPos = GetTransform().Position();
    proggress = 0.0f;
}

void LerpTargetTransform::Stop() { SetEnabled(false); }

void LerpTargetTransform::Update() {
    engine::GameObject* goal = target.Get();
    if (goal == nullptr) {
        return;
    }
    // A zero duration arrives in the first step rather than dividing by zero.
    proggress = duration > 0.0f ? proggress + engine::Time::DeltaTime() / duration : 1.0f;
    const engine::Vector3 end = goal->GetTransform().Position();
    if (proggress < 1.0f) {
        // The start stays fixed while the end is read afresh: at progress 0.5 the object is
        // halfway between its starting point and the target's present place.
        GetTransform().SetPosition(startPos + (end - startPos) * std::clamp(proggress, 0.0f, 1.0f));
        return;
    }
    GetTransform().SetPosition(end);
    onCompleted.Invoke();
    Stop();
    if (autoDestroy) {
        Quillon::ReleaseObject(GetGameObject());
    }
}

} // namespace game
