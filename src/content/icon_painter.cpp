/*
 * Paints smooth-edged shapes into a buffer of float pixels. Each shape method only describes
 * itself as a signed distance, negative inside; Fill evaluates that at every pixel and blends the
 * colour in. Calls take effect in order, and values are rounded to bytes only in
 * PremultipliedRgba.
 */
#include "content/icon_painter.h"

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>

namespace content {

IconPainter::IconPainter(int width, int height)
    : width(width), height(height), pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height)) {}

template <typename Distance>
void IconPainter::Fill(const engine::Color& color, Distance distance) {
    // Multiplied by alpha once here, because the blend below works on premultiplied values.
    const engine::Vector4 paint{color.r * color.a, color.g * color.a, color.b * color.a, color.a};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Sampled at the pixel's centre; half a pixel either side of the edge is blended.
            const float d = distance(engine::Vector2(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f));
            // A pixel centred on the edge (d = 0) gets 0.5, one 0.25 outside gets 0.25, and from
            // half a pixel out it gets none.
            const float coverage = std::clamp(0.5f - d, 0.0f, 1.0f);
            if (coverage > 0.0f) {
                engine::Vector4& pixel = pixels[static_cast<std::size_t>(y * width + x)];
                pixel = paint * coverage + pixel * (1.0f - paint.a * coverage);
            }
        }
    }
}

void IconPainter::Circle(const engine::Vector2& center, float radius, const engine::Color& color) {
    Fill(color, [&](const engine::Vector2& p) { return glm::length(p - center) - radius; });
}

void IconPainter::Ring(const engine::Vector2& center, float outerRadius, float innerRadius,
                       const engine::Color& color) {
    // For radii 10 and 6, a point 9 from the centre gives |9 - 8| - 2 = -1, inside the band.
    const float middle = (outerRadius + innerRadius) * 0.5f;
    const float halfWidth = (outerRadius - innerRadius) * 0.5f;
    Fill(color, [&](const engine::Vector2& p) { return std::abs(glm::length(p - center) - middle) - halfWidth; });
}

void IconPainter::Polygon(std::initializer_list<engine::Vector2> corners, const engine::Color& color) {
    engine::Vector2 centroid{0.0f};
    for (const engine::Vector2& corner : corners) {
        centroid += corner;
    }
    centroid /= static_cast<float>(corners.size());
    // The largest distance outside any edge line: exact along the edges, close enough at the corners.
    Fill(color, [&](const engine::Vector2& p) {
        float outside = -1e9f;
        const engine::Vector2* previous = &*(corners.end() - 1);
        for (const engine::Vector2& corner : corners) {
            const engine::Vector2 edge = corner - *previous;
            engine::Vector2 normal = glm::normalize(engine::Vector2(edge.y, -edge.x));
            // The centroid of a convex polygon lies inside, so a normal pointing towards it is
            // flipped outward; this lets corners come in either order.
            if (glm::dot(normal, centroid - *previous) > 0.0f) {
                normal = -normal;
            }
            outside = std::max(outside, glm::dot(p - *previous, normal));
            previous = &corner;
        }
        return outside;
    });
}

float IconPainter::RoundedRectDistance(const engine::Vector2& p, const engine::Vector2& min, const engine::Vector2& max,
                                       float radius) {
    const engine::Vector2 center = (min + max) * 0.5f;
    // The box is shrunk by the radius, which is taken off again at the end. For a 20 by 10 box
    // with radius 3, half is (7, 2); the middle of the right side gives q = (3, -2), so 3 + 0 - 3
    // = 0.
    const engine::Vector2 half = (max - min) * 0.5f - radius;
    const engine::Vector2 q = glm::abs(p - center) - half;
    return glm::length(glm::max(q, 0.0f)) + std::min(std::max(q.x, q.y), 0.0f) - radius;
}

void IconPainter::RoundedRect(const engine::Vector2& min, const engine::Vector2& max, float radius,
                              const engine::Color& color) {
    Fill(color, [&](const engine::Vector2& p) { return RoundedRectDistance(p, min, max, radius); });
}

void IconPainter::RoundedFrame(const engine::Vector2& min, const engine::Vector2& max, float radius, float thickness,
                               const engine::Color& color) {
    // Shifting by half the thickness keeps the band inside the edge: at thickness 4, distances 0
    // and -4 both give 0, and -2 gives -2.
    const float half = thickness * 0.5f;
    Fill(color,
         [&](const engine::Vector2& p) { return std::abs(RoundedRectDistance(p, min, max, radius) + half) - half; });
}

std::vector<std::uint8_t> IconPainter::PremultipliedRgba() const {
    std::vector<std::uint8_t> bytes;
    bytes.reserve(pixels.size() * 4);
    for (const engine::Vector4& pixel : pixels) {
        for (int channel = 0; channel < 4; ++channel) {
            bytes.push_back(static_cast<std::uint8_t>(std::lround(std::clamp(pixel[channel], 0.0f, 1.0f) * 255.0f)));
        }
    }
    return bytes;
}

} // namespace content
