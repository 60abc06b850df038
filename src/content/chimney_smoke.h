#pragma once

#include <cmath>
#include <cstddef>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/math/vector.h"

namespace content {

// Puffs of smoke rising from a chimney while a factory works: each child of its object rises `rise`
// units over `period` seconds, swelling and then thinning away, one after another. The factory
// switches the object on and off.
class ChimneySmoke : public engine::Behaviour {
public:
    // Set in the scene.
    float period = 2.4f;
    float rise = 1.4f;
    float largest = 0.55f;

    void Update() override {
        engine::Transform& transform = GetTransform();
        const std::size_t puffs = transform.ChildCount();
        const double now = engine::Time::GameTimeAsDouble() / static_cast<double>(period);
        for (std::size_t index = 0; index < puffs; ++index) {
            const double staggered = now + static_cast<double>(index) / static_cast<double>(puffs);
            const auto age = static_cast<float>(staggered - std::floor(staggered));
            engine::Transform& puff = transform.GetChild(index);
            puff.SetLocalPosition({0.1f * age, rise * age, 0.0f});
            // Swells over its first third, then thins away to nothing at the top.
            const float size = age < 0.33f ? age / 0.33f : (1.0f - age) / 0.67f;
            puff.SetLocalScale(engine::Vector3(largest * size));
        }
    }
};

} // namespace content
