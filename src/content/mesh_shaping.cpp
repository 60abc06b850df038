#include "content/mesh_shaping.h"

#include <cmath>
#include <utility>
#include <vector>

#include <glm/ext/matrix_transform.hpp>
#include <glm/mat3x3.hpp>
#include <glm/matrix.hpp>

namespace content::MeshShaping {

namespace {

// A well-mixed 32-bit hash (the finaliser of MurmurHash3).
std::uint32_t Mix(std::uint32_t h) {
    h ^= h >> 16;
    h *= 0x85ebca6bu;
    h ^= h >> 13;
    h *= 0xc2b2ae35u;
    h ^= h >> 16;
    return h;
}

// A value in [-1, 1] that depends only on the corner's position (rounded to a millimetre, so that
// coinciding corners of neighbouring faces agree), the seed and the axis.
float Noise(const engine::Vector3& position, std::uint32_t seed, std::uint32_t axis) {
    std::uint32_t h = Mix(seed * 0x9e3779b9u + axis);
    for (int k = 0; k < 3; ++k) {
        h = Mix(h ^ static_cast<std::uint32_t>(static_cast<std::int32_t>(std::lround(position[k] * 1000.0f))));
    }
    return static_cast<float>(h) / static_cast<float>(0xffffffffu) * 2.0f - 1.0f;
}

} // namespace

engine::Mesh Transformed(engine::Mesh mesh, const glm::mat4& transform) {
    std::vector<engine::Vector3> positions = mesh.Positions();
    for (engine::Vector3& position : positions) {
        position = engine::Vector3(transform * engine::Vector4(position, 1.0f));
    }
    mesh.SetPositions(std::move(positions));
    // Mirroring transforms would turn faces inside out; the models never use them, and a fresh
    // flat shading gives the right normals for any scale.
    mesh.RecalculateNormals();
    return mesh;
}

engine::Mesh Jittered(engine::Mesh mesh, float amount, std::uint32_t seed) {
    std::vector<engine::Vector3> positions = mesh.Positions();
    for (engine::Vector3& position : positions) {
        const engine::Vector3 offset{Noise(position, seed, 0), Noise(position, seed, 1), Noise(position, seed, 2)};
        position += offset * amount;
    }
    mesh.SetPositions(std::move(positions));
    mesh.RecalculateNormals();
    return mesh;
}

engine::Mesh Merged(std::span<const engine::Mesh> parts) {
    std::vector<engine::Vector3> positions;
    std::vector<engine::Vector3> normals;
    std::vector<engine::Color> colors;
    std::vector<std::uint32_t> indices;
    for (const engine::Mesh& part : parts) {
        const auto first = static_cast<std::uint32_t>(positions.size());
        positions.insert(positions.end(), part.Positions().begin(), part.Positions().end());
        normals.insert(normals.end(), part.Normals().begin(), part.Normals().end());
        colors.insert(colors.end(), part.Colors().begin(), part.Colors().end());
        for (const std::uint32_t index : part.Indices()) {
            indices.push_back(first + index);
        }
    }
    engine::Mesh merged;
    merged.SetPositions(std::move(positions));
    merged.SetNormals(std::move(normals));
    merged.SetColors(std::move(colors));
    merged.SetIndices(std::move(indices));
    return merged;
}

engine::Mesh Merged(std::initializer_list<engine::Mesh> parts) {
    return Merged(std::span<const engine::Mesh>(parts.begin(), parts.size()));
}

glm::mat4 Place(const engine::Vector3& position, float yawDegrees, const engine::Vector3& scale) {
    const glm::mat4 moved = glm::translate(glm::mat4(1.0f), position);
    const glm::mat4 turned = glm::rotate(moved, glm::radians(yawDegrees), engine::Vector3(0.0f, 1.0f, 0.0f));
    return glm::scale(turned, scale);
}

} // namespace content::MeshShaping
