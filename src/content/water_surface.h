#pragma once

#include "engine/core/component.h"
#include "engine/math/color.h"

namespace content {

// The sea around the island: a level plane that the renderer draws out to the horizon, rippling
// between its two colours on game time.
class WaterSurface : public engine::Behaviour {
public:
    // Set in the scene.
    float height = -0.3f;
    engine::Color deepColor{0.1f, 0.4f, 0.6f, 1.0f};
    engine::Color shallowColor{0.25f, 0.7f, 0.8f, 1.0f};
};

} // namespace content
