#pragma once

#include <cstdint>
#include <vector>

#include <glm/mat4x4.hpp>

#include "engine/math/color.h"
#include "engine/math/vector.h"

namespace app {

// A colour as four bytes, the way vertex colours travel to the GPU (normalised on the way in).
struct Rgba8 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;
};

[[nodiscard]] Rgba8 ToRgba8(const engine::Color& color);
// The colour multiplied by its alpha, which is what the interface shader expects.
[[nodiscard]] Rgba8 ToPremultipliedRgba8(const engine::Color& color);

// The vertex of a mesh as uploaded: its colour straight (not premultiplied).
struct MeshVertex {
    engine::Vector3 position{0.0f};
    engine::Vector3 normal{0.0f};
    Rgba8 color;
};

// One copy of a mesh in an instanced draw.
struct MeshInstance {
    glm::mat4 model{1.0f};
    engine::Color tint;
};

// A quad instance around a point: blob shadows (size is the radius, colour's alpha the opacity) and
// particles (size is the width, colour straight).
struct BillboardInstance {
    engine::Vector3 center{0.0f};
    float size = 0.0f;
    Rgba8 color;
};

// Interface and line geometry. `text` is 1 for characters (drawn from their distance field) and 0
// otherwise; interface colours are premultiplied, line colours straight.
struct TexturedVertex {
    engine::Vector3 position{0.0f};
    engine::Vector2 uv{0.0f};
    Rgba8 color;
    float text = 0.0f;
};

// Indexed triangles of textured vertices in drawing order: the lines, or the interface (all from
// the one atlas).
struct TexturedGeometry {
    std::vector<TexturedVertex> vertices;
    std::vector<std::uint32_t> indices;

    void Clear() {
        vertices.clear();
        indices.clear();
    }
};

} // namespace app
