#pragma once

#include <cmath>
#include <numbers>

#include "engine/core/component.h"
#include "engine/core/time.h"
#include "engine/math/vector.h"

namespace content {

// Moves its object out along `swing` from where it rests and back, easing at both ends, and turns it
// about its up axis: the bobbing of the mission arrow and the tapping of the tutorial hand.
class SwingMotion : public engine::Behaviour {
public:
    // Set in the scene.
    engine::Vector3 swing{0.0f, 0.3f, 0.0f};
    float period = 1.0f;
    // Degrees a second; 0 keeps the heading.
    float turnSpeed = 0.0f;

protected:
    void Start() override { rest = GetTransform().LocalPosition(); }

    void Update() override {
        const double time = engine::Time::GameTimeAsDouble();
        const double phase = time / static_cast<double>(period);
        const float out = 0.5f - 0.5f * static_cast<float>(std::cos(2.0 * std::numbers::pi * phase));
        GetTransform().SetLocalPosition(rest + swing * out);
        if (turnSpeed != 0.0f) {
            const float heading = static_cast<float>(std::fmod(time * static_cast<double>(turnSpeed), 360.0));
            GetTransform().SetLocalEulerAngles({0.0f, heading, 0.0f});
        }
    }

private:
    engine::Vector3 rest{0.0f};
};

} // namespace content
