#pragma once

#include <array>

#include "engine/math/rect.h"
#include "engine/math/vector.h"

namespace app {

// A triangle cut to a rectangle is a convex polygon of at most seven corners (three, and one more
// for each of the four edges that cuts it).
struct ClippedPolygon {
    std::array<engine::Vector2, 7> points{};
    int count = 0;
};

// The part of the triangle that lies in `clip`, corners in the triangle's winding; none when it lies
// wholly outside.
[[nodiscard]] ClippedPolygon ClipTriangle(const engine::Vector2& a, const engine::Vector2& b, const engine::Vector2& c,
                                          const engine::Rect& clip);

// The overlap of two rectangles; a rectangle of no width or height when they do not overlap.
[[nodiscard]] engine::Rect Intersect(const engine::Rect& first, const engine::Rect& second);

[[nodiscard]] inline bool Encloses(const engine::Rect& outer, const engine::Rect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.width <= outer.x + outer.width &&
           inner.y + inner.height <= outer.y + outer.height;
}

} // namespace app
