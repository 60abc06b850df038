/*
 * Tests how a triangle is clipped to an axis-aligned rectangle and how two rectangles are
 * intersected. The triangle cases share one 2 by 2 square: the signed area of the clipped polygon
 * shows lost or surplus parts, and a bounds test on its points shows any left outside.
 */
#include "app/ui_clip.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Shoelace formula: adds up the cross products of neighbouring points, the modulo joining the last
// point back to the first. Clockwise points would give a negative area, so a flipped winding fails
// too.
float Area(const app::ClippedPolygon& polygon) {
    float twice = 0.0f;
    for (int k = 0; k < polygon.count; ++k) {
        const engine::Vector2& a = polygon.points[static_cast<std::size_t>(k)];
        const engine::Vector2& b = polygon.points[static_cast<std::size_t>((k + 1) % polygon.count)];
        twice += a.x * b.y - b.x * a.y;
    }
    return twice * 0.5f;
}

struct ClipCase {
    const char* name;
    engine::Vector2 a, b, c;
    float area;
};

// Against the square from (0, 0) to (2, 2); triangles wound counter-clockwise keep a positive area.
const ClipCase Cases[] = {
    {"inside", {0.5f, 0.5f}, {1.5f, 0.5f}, {0.5f, 1.5f}, 0.5f},
    {"outside", {3.0f, 3.0f}, {4.0f, 3.0f}, {3.0f, 4.0f}, 0.0f},
    {"over the right edge", {1.0f, 0.0f}, {3.0f, 0.0f}, {1.0f, 2.0f}, 1.5f},
    {"around the whole square", {-10.0f, -10.0f}, {20.0f, -10.0f}, {-10.0f, 20.0f}, 4.0f},
    {"touching a corner only", {2.0f, 2.0f}, {3.0f, 2.0f}, {2.0f, 3.0f}, 0.0f},
    {"cut by three edges", {-1.0f, 1.0f}, {1.0f, -1.0f}, {3.0f, 1.0f}, 2.0f},
};

TEST(ClipTriangle, KeepsExactlyThePartInsideTheRectangle) {
    const engine::Rect square{0.0f, 0.0f, 2.0f, 2.0f};
    for (const ClipCase& clipCase : Cases) {
        SCOPED_TRACE(clipCase.name);
        const app::ClippedPolygon piece = app::ClipTriangle(clipCase.a, clipCase.b, clipCase.c, square);
        // Under three points enclose nothing and count as 0. For "over the right edge" the
        // triangle has area 2 and loses the corner beyond x = 2, of area 0.5, which leaves 1.5.
        EXPECT_NEAR(piece.count >= 3 ? Area(piece) : 0.0f, clipCase.area, 1e-5f);
        for (int k = 0; k < piece.count; ++k) {
            const engine::Vector2& point = piece.points[static_cast<std::size_t>(k)];
            EXPECT_TRUE(point.x >= -1e-5f && point.x <= 2.0f + 1e-5f && point.y >= -1e-5f && point.y <= 2.0f + 1e-5f);
        }
    }
}

TEST(Intersect, OverlapOrNothing) {
    const engine::Rect overlap = app::Intersect({0.0f, 0.0f, 4.0f, 4.0f}, {2.0f, 1.0f, 4.0f, 2.0f});
    // x runs from 2 to min(4, 6) = 4 and y from 1 to min(4, 3) = 3, hence a width and height of 2.
    EXPECT_EQ(overlap, (engine::Rect{2.0f, 1.0f, 2.0f, 2.0f}));
    const engine::Rect apart = app::Intersect({0.0f, 0.0f, 1.0f, 1.0f}, {3.0f, 3.0f, 1.0f, 1.0f});
    EXPECT_EQ(apart.width, 0.0f);
    EXPECT_EQ(apart.height, 0.0f);
}

} // namespace
