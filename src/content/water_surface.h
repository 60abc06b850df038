#pragma once

#include "engine/core/component.h"
#include "engine/graphics/draw_list.h"
#include "engine/math/color.h"
#include "engine/math/vector.h"

namespace content {

// The sea around the island: a level plane that the renderer draws out to the horizon, rippling on
// game time. It is shallow (a lighter colour) within `shoreRadius` of `shoreCenter`, where the
// island stands, and deepens beyond.
class WaterSurface : public engine::Behaviour, public engine::DrawListSlot {
public:
    // Set in the scene.
    float height = -0.3f;
    engine::Color deepColor{0.1f, 0.4f, 0.6f, 1.0f};
    engine::Color shallowColor{0.25f, 0.7f, 0.8f, 1.0f};
    engine::Vector2 shoreCenter{0.0f};
    float shoreRadius = 10.0f;

    // Listed for the renderer while switched on.
    void OnEnable() override { engine::DrawList<WaterSurface>::Join(*this); }
    void OnDisable() override { engine::DrawList<WaterSurface>::Leave(*this); }
};

} // namespace content
