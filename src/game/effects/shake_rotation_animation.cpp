/*
 * Builds a rotation shake from the scene's settings and hands it to Run, which handles replays and
 * announces the end.
 */
#include "game/effects/shake_rotation_animation.h"

#include "engine/tween/tween_manager.h"

namespace game {

void ShakeRotationAnimation::Play() {
    if (engine::GameObject* object = body.Get()) {
        Run(engine::TweenManager::Get().ShakeRotation(object->GetTransform(), duration, strength, vibrato, 90.0f,
                                                      true));
    }
}

} // namespace game
