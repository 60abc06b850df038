#pragma once

#include <cmath>
#include <numbers>

#include "engine/core/component.h"
#include "engine/core/time.h"
#include "engine/math/vector.h"

namespace content {

// Makes its object breathe: its scale swells and eases back around its resting size, so a ring under
// an item that can be picked up seems to glow.
class GlowPulse : public engine::Behaviour {
public:
    // Set in the scene.
    float amount = 0.12f;
    float period = 1.1f;

    void Update() override {
        const double phase = engine::Time::GameTimeAsDouble() / static_cast<double>(period);
        const float swell = 1.0f + amount * static_cast<float>(std::sin(2.0 * std::numbers::pi * phase));
        GetTransform().SetLocalScale(engine::Vector3(swell, 1.0f, swell));
    }
};

} // namespace content
