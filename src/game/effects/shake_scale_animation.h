#pragma once

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/math/vector.h"
#include "game/effects/effect_animation_base.h"

namespace game {

// A fading shake of the body's scale about where it rests.
class ShakeScaleAnimation : public EffectAnimationBase {
public:
    // Set in the scene.
    engine::Vector3 strength{0.0f};
    float duration = 0.2f;
    int vibrato = 10;
    engine::Ref<engine::GameObject> body;

    // Starts over from the resting scale when a shake is still running; nothing without a body.
    void Play() override;
};

} // namespace game
