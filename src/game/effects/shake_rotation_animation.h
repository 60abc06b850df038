#pragma once

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/math/vector.h"
#include "game/effects/effect_animation_base.h"

namespace game {

// A fading shake of the body's rotation about where it rests.
class ShakeRotationAnimation : public EffectAnimationBase {
public:
    // Set in the scene; `strength` in degrees per axis.
    engine::Vector3 strength{0.0f};
    float duration = 0.2f;
    int vibrato = 10;
    engine::Ref<engine::GameObject> body;

    // Starts over from the resting rotation when a shake is still running; nothing without a body.
    void Play() override;
};

} // namespace game
