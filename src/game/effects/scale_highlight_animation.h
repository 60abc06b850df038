#pragma once

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/math/vector.h"
#include "game/effects/effect_animation_base.h"

namespace game {

// A scale pulse: the body grows to `target` and back, each way taking `duration`.
class ScaleHighlightAnimation : public EffectAnimationBase {
public:
    // Set in the scene.
    engine::Vector3 target{1.15f, 1.15f, 1.15f};
    float duration = 0.2f;
    engine::Ref<engine::GameObject> body;

    // Starts over from the resting scale when a pulse is still running; nothing without a body.
    void Play() override;
};

} // namespace game
