#pragma once

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/vector.h"

namespace content {

// A small picture painted in code from filled shapes, each edge smoothed over one pixel. Positions
// are in pixels from the top-left corner, y down, as pictures are usually drawn. Shapes are laid
// over what is already painted.
class IconPainter {
public:
    IconPainter(int width, int height);

    void Circle(const engine::Vector2& center, float radius, const engine::Color& color);
    void Ring(const engine::Vector2& center, float outerRadius, float innerRadius, const engine::Color& color);
    // A convex polygon, corners in either order around it.
    void Polygon(std::initializer_list<engine::Vector2> corners, const engine::Color& color);
    void RoundedRect(const engine::Vector2& min, const engine::Vector2& max, float radius, const engine::Color& color);
    // The outline of that rounded rectangle, `thickness` wide inward from its edge.
    void RoundedFrame(const engine::Vector2& min, const engine::Vector2& max, float radius, float thickness,
                      const engine::Color& color);

    [[nodiscard]] int Width() const { return width; }
    [[nodiscard]] int Height() const { return height; }
    // Rows from the top, four bytes a pixel, colour premultiplied by alpha (which is how the renderer
    // blends, and keeps edges free of dark fringes when the picture is scaled).
    [[nodiscard]] std::vector<std::uint8_t> PremultipliedRgba() const;

private:
    // Lays `color` over every pixel by the coverage the signed distance gives (negative inside).
    template <typename Distance>
    void Fill(const engine::Color& color, Distance distance);
    // The signed distance from a rounded rectangle's edge, negative inside.
    [[nodiscard]] static float RoundedRectDistance(const engine::Vector2& p, const engine::Vector2& min,
                                                   const engine::Vector2& max, float radius);

    int width;
    int height;
    // Premultiplied RGBA per pixel.
    std::vector<engine::Vector4> pixels;
};

} // namespace content
