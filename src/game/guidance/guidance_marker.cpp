/*
 * Showing stores a target and an offset, places the marker and only then switches its object on.
 * Each later update places it again, so it follows a moving target.
 */
#include "game/guidance/guidance_marker.h"

#include "game/services/game_controller.h"

namespace game {

void GuidanceMarker::Hide() { GetGameObject().SetActive(false); }

void GuidanceMarker::Awake() { Hide(); }

void GuidanceMarker::Update() { Place(); }

void GuidanceMarker::ShowAt(engine::Transform& newTarget, const engine::Vector3& newOffset) {
    if (GameController::InCreativeMode()) {
        return;
    }
    target = newTarget.GetGameObject().SelfRef();
    offset = newOffset;
    // Placed before it is switched on, so it does not appear at its old position first.
    if (Place()) {
        GetGameObject().SetActive(true);
    }
}

bool GuidanceMarker::Place() {
    const engine::GameObject* followed = target.Get();
    if (followed == nullptr) {
        Hide();
        return false;
    }
    GetTransform().SetPosition(followed->GetTransform().Position() + offset);
    return true;
}

} // namespace game
