#pragma once

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/tween/tween.h"

namespace game {

// A short decorative tween that a caller plays on an element, announcing its end.
class EffectAnimationBase : public engine::Behaviour {
public:
    virtual void Play() = 0;

    // Raised when an effect runs to its end; a replay that cuts one short raises it only once.
    engine::Event<> OnCompleted;

protected:
    void OnDestroy() override;
    void AnimationCompleted() { OnCompleted.Invoke(); }

    // Takes `next` as the running effect and raises OnCompleted when it ends. The effect still running
    // is first put back where it started (rewound) and ended, so replays always start from rest;
    // `next` reads its start values only when it first plays, after that.
    void Run(engine::Tween next);

private:
    engine::Tween tween;
};

} // namespace game
