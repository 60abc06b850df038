/*
 * Plays one info's animation in a routine started by Play, then hands the info to its panel's
 * EndInfo.
 */
#include "framework/ui/animated_info.h"

#include "engine/animation/animator.h"
#include "framework/ui/animated_info_panel.h"
#include "framework/ui/animation_end.h"
#include "framework/ui/component_ref.h"

namespace Quillon::UI {

void AnimatedInfo::Play(AnimatedInfoPanel& controller) {
    StartRoutine(IPlay(controller.SelfRef<AnimatedInfoPanel>()));
}

void AnimatedInfo::Awake() { animator = ComponentRef<engine::Animator>(GetGameObject()); }

engine::Routine AnimatedInfo::IPlay(engine::Ref<AnimatedInfoPanel> controller) {
    if (engine::Animator* live = animator.Get()) {
        // A copy back from its pool starts its animation from the beginning again.
        live->Rewind();
        live->SetSpeed(animationSpeed);
        live->SetTrigger(animationTriggerName);
    }
    co_await WaitForAnimationEnd(animator.Get());
    // The panel may be destroyed during the wait, so it is looked up only now; if it is gone,
    // nothing more is done here.
    if (AnimatedInfoPanel* panel = controller.Get()) {
        panel->EndInfo(*this);
    }
}

} // namespace Quillon::UI
