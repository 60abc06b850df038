#include "game/effects/effect_animation_base.h"

namespace game {

void EffectAnimationBase::Run(engine::Tween next) {
    if (tween.IsActive()) {
        tween.Rewind();
        tween.Kill();
    }
    // The tween lives with the animated element, which may outlive this component: OnDestroy kills it
    // first, so the bare pointer is never called gone. A pointer fits the callback's own storage, where
    // a weak reference would be allocated anew on every play.
    tween = next.OnComplete([this] { AnimationCompleted(); });
}

void EffectAnimationBase::OnDestroy() { tween.Kill(); }

} // namespace game
