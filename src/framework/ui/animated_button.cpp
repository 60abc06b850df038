/*
 * Turns pointer down and up into SetTrigger calls with the authored names and passes clicks on to
 * listeners. Awake finds the animator and, if there is one, leaves it disabled.
 */
#include "framework/ui/animated_button.h"

#include "engine/animation/animator.h"
#include "framework/ui/component_ref.h"

namespace Quillon::UI {

void AnimatedButton::Awake() {
    animator = ComponentRef<engine::Animator>(GetGameObject());
    if (engine::Animator* live = animator.Get()) {
        live->SetEnabled(false);
    }
}

void AnimatedButton::OnPointerDown(engine::PointerEventData& /*eventData*/) { SetTrigger(DownTrigger); }

void AnimatedButton::OnPointerUp(engine::PointerEventData& /*eventData*/) { SetTrigger(UpTrigger); }

void AnimatedButton::OnPointerClick(engine::PointerEventData& /*eventData*/) { onClick.Invoke(); }

} // namespace Quillon::UI
