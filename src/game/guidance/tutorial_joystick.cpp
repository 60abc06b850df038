#include "game/guidance/tutorial_joystick.h"

#include <glm/geometric.hpp>

#include "engine/core/game_object.h"
#include "engine/core/object.h"

namespace game {

void TutorialJoystick::Awake() {
    if (auto* found = GetGameObject().GetComponent<Quillon::Joystick>()) {
        joystick = found->SelfRef<Quillon::Joystick>();
    }
    if (auto* found = GetGameObject().GetComponent<engine::Animator>()) {
        animator = found->SelfRef<engine::Animator>();
    }
}

void TutorialJoystick::OnPointerDown(engine::PointerEventData& /*eventData*/) { SetHintPlaying(false); }

void TutorialJoystick::OnPointerUp(engine::PointerEventData& /*eventData*/) { SetHintPlaying(true); }

void TutorialJoystick::Update() {
    const Quillon::Joystick* stick = joystick.Get();
    if (stick == nullptr || glm::length(stick->Direction()) <= 0.0f) {
        return;
    }
    // Stopped here too: a stick moved from the keyboard was never pressed, and the hint must not
    // play on once this component is gone.
    SetHintPlaying(false);
    engine::Object::Destroy(*this);
}

void TutorialJoystick::SetHintPlaying(bool playing) const {
    if (engine::Animator* hint = animator.Get()) {
        hint->SetEnabled(playing);
    }
}

} // namespace game
