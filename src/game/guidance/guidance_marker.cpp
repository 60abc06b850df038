#include "game/guidance/guidance_marker.h"

#include "game/services/game_controller.h"

namespace game {

namespace {

bool CreativeMode() {
    const GameController* controller = GameController::Instance();
    return controller != nullptr && controller->IsCreativeMode();
}

} // namespace

void GuidanceMarker::Hide() { GetGameObject().SetActive(false); }

void GuidanceMarker::Awake() { Hide(); }

void GuidanceMarker::Update() { Place(); }

void GuidanceMarker::ShowAt(engine::Transform& newTarget, const engine::Vector3& newOffset) {
    if (CreativeMode()) {
        return;
    }
    target = newTarget.GetGameObject().SelfRef();
    offset = newOffset;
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
