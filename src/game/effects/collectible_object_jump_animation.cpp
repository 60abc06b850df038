/*
 * Moves a dropped item along a two-part hop and turns its body separately. Play picks the landing
 * spot and starts the tween sequence on this object's transform, while Update rotates the body
 * every frame. The two meet in isAnimated, which selects tumbling or resting and is cleared in
 * Landed before completion is announced, so listeners already see the item at rest.
 */
#include "game/effects/collectible_object_jump_animation.h"

#include <algorithm>
#include <cmath>

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/tween/tween_manager.h"

namespace game {

namespace {

// A spin speed of 200 to 400 degrees per second, either way round.
float RandomSpin() {
    const float speed = engine::Random::Range(200.0f, 400.0f);
    return engine::Random::Range(0, 100) < 50 ? -speed : speed;
}

// `angle` brought toward 0 by `fraction` of its signed distance from 0, the short way round.
float Settle(float angle, float fraction) {
    // The remainder lies in -180 to 180, so 350 becomes -10 and a fraction of 0.25 leaves -7.5
    // instead of unwinding almost a full turn.
    const float signedAngle = std::remainder(angle, 360.0f);
    return signedAngle - signedAngle * fraction;
}

} // namespace

void CollectibleObjectJumpAnimation::Awake() {
    if (engine::GameObject* spinning = body.Get()) {
        bodyAngles = spinning->GetTransform().LocalEulerAngles();
    }
}

void CollectibleObjectJumpAnimation::Play() {
    if (noJump) {
        isAnimated = false;
        AnimationCompleted();
        return;
    }
    isAnimated = true;
    const engine::Vector3 target = LandingSpot();
    randomRotate = engine::Vector3(RandomSpin(), RandomSpin(), 0.0f);

    // A hop still running would go on moving the same transform against the new one.
    sequence.Kill();
    engine::TweenManager& tweens = engine::TweenManager::Get();
    engine::Transform& transform = GetTransform();
    const float peak = target.y + engine::Random::Range(minJump, maxJump);
    sequence = tweens.CreateSequence();
    // The sideways travel is finished at the peak; the second half only drops straight down to the
    // target height.
    sequence.Insert(0.0f, tweens.Move(transform, engine::Vector3(target.x, peak, target.z), HopHalfSeconds)
                              .SetEase(engine::Ease::OutQuad));
    sequence.Insert(HopHalfSeconds, tweens.MoveY(transform, target.y, HopHalfSeconds).SetEase(engine::Ease::InQuad));
    // Captures only `this` so the callback needs no heap; OnDestroy kills the sequence first.
    sequence.OnComplete([this] { Landed(); });
}

engine::Vector3 CollectibleObjectJumpAnimation::LandingSpot() const {
    const engine::Vector2 inCircle = engine::Random::InsideUnitCircle();
    // The circle's y serves as world z, since the spread is horizontal. Each axis then draws its
    // own distance.
    const engine::Vector3 direction = engine::Normalized(engine::Vector3(inCircle.x, inCircle.y, 0.0f));
    const engine::Vector3 here = GetTransform().Position();
    engine::Vector3 target(here.x + direction.x * engine::Random::Range(minSpread, maxSpread), here.y,
                           here.z + direction.y * engine::Random::Range(minSpread, maxSpread));
    engine::NavMeshHit hit;
    // Without walkable floor within twice maxSpread, the unsnapped spot at the current height is
    // used.
    if (engine::NavMesh::SamplePosition(target, hit, 2.0f * maxSpread, engine::NavMesh::AllAreas)) {
        target = hit.Position;
    }
    return target;
}

void CollectibleObjectJumpAnimation::Landed() {
    isAnimated = false;
    AnimationCompleted();
}

void CollectibleObjectJumpAnimation::Update() {
    engine::GameObject* spinning = body.Get();
    if (spinning == nullptr) {
        return;
    }
    const float deltaTime = engine::Time::DeltaTime();
    if (isAnimated) {
        bodyAngles += randomRotate * deltaTime;
    } else {
        // At 60 frames per second a third of the remaining tilt goes each frame; frames of 0.05
        // seconds or longer remove it all, and the clamp prevents overshooting.
        const float fraction = std::clamp(20.0f * deltaTime, 0.0f, 1.0f);
        bodyAngles.x = Settle(bodyAngles.x, fraction);
        bodyAngles.z = Settle(bodyAngles.z, fraction);
        bodyAngles.y = std::remainder(bodyAngles.y + RestingTurnSpeed * deltaTime, 360.0f);
    }
    spinning->GetTransform().SetLocalEulerAngles(bodyAngles);
}

void CollectibleObjectJumpAnimation::OnDestroy() {
    sequence.Kill();
    EffectAnimationBase::OnDestroy();
}

} // namespace game
