#pragma once

#include "engine/core/component.h"
#include "engine/tween/tween.h"

namespace game {

// An object that pops in and out as a walker comes near and goes away. It starts switched off.
class VisibleObject : public engine::Behaviour {
public:
    void Awake() override;

    // Shown: switched on and scaled up from 0 to 1 with an overshoot. Hidden: scaled from 1 down to 0,
    // then switched off. A pop still running is stopped where it stands first.
    virtual void Visible(bool value);

private:
    // The running pop; replacing it cancels its end, so a hide cut short never switches off an object
    // that has been shown again.
    engine::Tween tween;
};

} // namespace game
