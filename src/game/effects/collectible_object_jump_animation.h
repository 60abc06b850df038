#pragma once

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/math/vector.h"
#include "engine/tween/tween.h"
#include "game/effects/effect_animation_base.h"

namespace game {

// The appearance of a dropped item: it hops out to a free spot nearby on the walkable floor, its
// body tumbling in the air, and announces its landing. At rest the body rights itself and turns slowly
// about the vertical.
class CollectibleObjectJumpAnimation : public EffectAnimationBase {
public:
    // Degrees per second of the resting turn.
    static constexpr float RestingTurnSpeed = 50.0f;
    // Seconds of the rise and of the fall.
    static constexpr float HopHalfSeconds = 0.6f;

    // Set in the scene.
    engine::Ref<engine::GameObject> body;
    // Lands on the spot at once, without moving.
    bool noJump = false;
    float minJump = 2.5f;
    float maxJump = 3.0f;
    float minSpread = 1.0f;
    float maxSpread = 2.0f;

    void Play() override;

    [[nodiscard]] bool IsAnimated() const { return isAnimated; }
    // Degrees per second about x, y and z while in the air.
    [[nodiscard]] const engine::Vector3& RandomRotate() const { return randomRotate; }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    [[nodiscard]] engine::Vector3 LandingSpot() const;
    void Landed();

    engine::Vector3 randomRotate{0.0f};
    bool isAnimated = false;
    engine::Sequence sequence;
    // The body's local Euler angles, kept here rather than read back from its rotation, whose Euler
    // decomposition jumps between equivalent triples while tumbling.
    engine::Vector3 bodyAngles{0.0f};
};

} // namespace game
