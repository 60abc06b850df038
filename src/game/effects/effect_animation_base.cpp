#include "game/effects/effect_animation_base.h"

namespace game {

void EffectAnimationBase::Run(engine::Tween next) {
    if (tween.IsActive()) {
        tween.Rewind();
        tween.Kill();
    }
    // The tween lives with the animated element, which may outlive this component.
    tween = next.OnComplete([self = SelfRef<EffectAnimationBase>()] {
        if (EffectAnimationBase* effect = self.Get()) {
            effect->AnimationCompleted();
        }
    });
}

} // namespace game
