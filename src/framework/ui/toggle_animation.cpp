/*
 * Fires the trigger for the toggle's value once at start and again at each reported change, until
 * it is destroyed.
 */
#include "framework/ui/toggle_animation.h"

#include "engine/animation/animator.h"
#include "engine/ui/toggle.h"
#include "framework/ui/component_ref.h"

namespace Quillon::UI {

void ToggleAnimation::OnChanged(bool isOn) { SetTrigger(isOn); }

void ToggleAnimation::Start() {
    toggle = ComponentRef<engine::Toggle>(GetGameObject());
    animator = ComponentRef<engine::Animator>(GetGameObject());
    engine::Toggle* live = toggle.Get();
    if (live == nullptr) {
        return;
    }
    // The id is kept for OnDestroy: the listener captures a bare this and must not outlive the
    // component.
    valueListener = live->onValueChanged.AddListener([this](bool isOn) { OnChanged(isOn); });
    SetTrigger(live->IsOn());
}

void ToggleAnimation::OnDestroy() {
    if (engine::Toggle* live = toggle.Get()) {
        live->onValueChanged.RemoveListener(valueListener);
    }
}

} // namespace Quillon::UI
