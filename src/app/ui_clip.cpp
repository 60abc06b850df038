/*
 * Cuts triangles to an upright rectangle and intersects such rectangles. ClipTriangle sends its
 * polygon through CutAlong once per side, each pass working on the result of the one before.
 * Points exactly on a side count as inside.
 */
#include "app/ui_clip.h"

#include <algorithm>

namespace app {

namespace {

// One edge of the rectangle: the points with point[axis] * side >= limit * side are kept.
struct Edge {
    int axis;
    float limit;
    float side;

    [[nodiscard]] float Inside(const engine::Vector2& point) const { return (point[axis] - limit) * side; }
};

// Sutherland-Hodgman against one edge; a convex polygon stays convex.
void CutAlong(const Edge& edge, const ClippedPolygon& in, ClippedPolygon& out) {
    // `out` must not be the same object as `in`, whose count would be lost here.
    out.count = 0;
    for (int k = 0; k < in.count; ++k) {
        const engine::Vector2& from = in.points[static_cast<std::size_t>(k)];
        const engine::Vector2& to = in.points[static_cast<std::size_t>((k + 1) % in.count)];
        const float fromInside = edge.Inside(from);
        const float toInside = edge.Inside(to);
        if (fromInside >= 0.0f) {
            out.points[static_cast<std::size_t>(out.count++)] = from;
        }
        if ((fromInside >= 0.0f) != (toInside >= 0.0f)) {
            // One value is negative and the other is not, so the divisor is never zero. With a
            // limit of 10 and a side of 1, going from x 6 to 16 gives -4 and 6, so t is 0.4 and
            // the new point lies at 10.
            const float t = fromInside / (fromInside - toInside);
            out.points[static_cast<std::size_t>(out.count++)] = from + (to - from) * t;
        }
    }
}

} // namespace

ClippedPolygon ClipTriangle(const engine::Vector2& a, const engine::Vector2& b, const engine::Vector2& c,
                            const engine::Rect& clip) {
    const std::array<Edge, 4> edges{Edge{0, clip.x, 1.0f}, Edge{0, clip.x + clip.width, -1.0f},
                                    Edge{1, clip.y, 1.0f}, Edge{1, clip.y + clip.height, -1.0f}};
    ClippedPolygon polygon;
    polygon.points[0] = a;
    polygon.points[1] = b;
    polygon.points[2] = c;
    polygon.count = 3;
    ClippedPolygon cut;
    // Each cut of a convex polygon adds at most one corner, so three can grow to seven.
    for (const Edge& edge : edges) {
        CutAlong(edge, polygon, cut);
        polygon = cut;
        if (polygon.count < 3) {
            return {};
        }
    }
    return polygon;
}

engine::Rect Intersect(const engine::Rect& first, const engine::Rect& second) {
    const float left = std::max(first.x, second.x);
    const float bottom = std::max(first.y, second.y);
    const float right = std::min(first.x + first.width, second.x + second.width);
    const float top = std::min(first.y + first.height, second.y + second.height);
    // Rectangles that lie apart give a size of zero, not a negative one: 0 to 10 against 15 to 20
    // has left 15, right 10 and width 0.
    return {left, bottom, std::max(0.0f, right - left), std::max(0.0f, top - bottom)};
}

} // namespace app
