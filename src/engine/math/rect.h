#pragma once

#include "engine/math/vector.h"

namespace engine {

// An axis-aligned rectangle from its lower-left corner, y growing upward as on screen-space canvases.
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    [[nodiscard]] Vector2 Min() const { return {x, y}; }
    [[nodiscard]] Vector2 Max() const { return {x + width, y + height}; }
    [[nodiscard]] Vector2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    [[nodiscard]] bool Contains(const Vector2& p) const {
        return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height;
    }
    bool operator==(const Rect&) const = default;
};

} // namespace engine
