/*
 * Hands Run a scale tween of two yoyo loops, so completion is announced after the return, 0.4
 * seconds at the default duration.
 */
#include "game/effects/scale_highlight_animation.h"

#include "engine/tween/tween_manager.h"

namespace game {

void ScaleHighlightAnimation::Play() {
    if (engine::GameObject* object = body.Get()) {
        Run(engine::TweenManager::Get()
                .Scale(object->GetTransform(), target, duration)
                .SetLoops(2, engine::LoopType::Yoyo));
    }
}

} // namespace game
