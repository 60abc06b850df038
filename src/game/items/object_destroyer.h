#pragma once

#include "engine/core/component.h"
#include "engine/math/vector.h"
#include "engine/tween/tween.h"
#include "framework/time/delay.h"

namespace game {

// Removes its object after a while: once the delay has passed, the object shrinks to nothing and is
// then released (given back to its pool, or destroyed). Dropped items use it to clear themselves away.
class ObjectDestroyer : public engine::Behaviour {
public:
    static constexpr float ShrinkSeconds = 0.25f;

    // Schedules the removal `delay` seconds of game time from now, replacing any earlier schedule.
    void Set(float delay);
    // Drops the scheduled removal and puts back a shrink already under way.
    void Cancel();
    // A removal is scheduled or shrinking.
    [[nodiscard]] bool IsSet() const { return timer.IsStart() || shrink.IsActive(); }

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void Finish();

    Quillon::Delay timer;
    float delaySeconds = 0.0f;
    engine::Tween shrink;
    // The scale before shrinking, restored on release so that a pooled copy comes back whole.
    engine::Vector3 restingScale{1.0f};
};

} // namespace game
