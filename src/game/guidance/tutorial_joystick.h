#pragma once

#include "engine/animation/animator.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/event_handlers.h"
#include "framework/joystick/joystick.h"

namespace game {

// Plays a hint animation on the joystick until the player first moves it; after that the hint never
// plays again in this scene. The hint holds still while the stick is pressed.
class TutorialJoystick : public engine::Behaviour, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
public:
    // Both taken from this object when created.
    engine::Ref<Quillon::Joystick> joystick;
    engine::Ref<engine::Animator> animator;

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;

protected:
    void Awake() override;
    void Update() override;

private:
    void SetHintPlaying(bool playing) const;
};

} // namespace game
