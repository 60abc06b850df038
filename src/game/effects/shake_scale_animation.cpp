/*
 * Builds a scale shake from the scene's settings; Run handles replays and announces the end.
 */
#include "game/effects/shake_scale_animation.h"

#include "engine/tween/tween_manager.h"

namespace game {

void ShakeScaleAnimation::Play() {
    if (engine::GameObject* object = body.Get()) {
        Run(engine::TweenManager::Get().ShakeScale(object->GetTransform(), duration, strength, vibrato, 90.0f, true));
    }
}

} // namespace game
