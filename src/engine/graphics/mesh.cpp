/*
 * Takes ownership of whole vertex arrays and derives flat normals and bounds from them. Positions
 * and indices have to be in place before RecalculateNormals, which reads them with any colours and
 * uvs and then replaces all five arrays, so indices held from before no longer apply.
 */
#include "engine/graphics/mesh.h"

#include <utility>

namespace engine {

Vector3 FaceNormal(const Vector3& a, const Vector3& b, const Vector3& c) {
    // With a at the origin, b on +X and c on +Z this gives +Y; swapping b and c flips it.
    return Normalized(glm::cross(c - a, b - a));
}

void Mesh::SetName(std::string value) { name = std::move(value); }

void Mesh::SetPositions(std::vector<Vector3> value) {
    positions = std::move(value);
    RecalculateBounds();
}

void Mesh::SetNormals(std::vector<Vector3> value) { normals = std::move(value); }
void Mesh::SetColors(std::vector<Color> value) { colors = std::move(value); }
void Mesh::SetUvs(std::vector<Vector2> value) { uvs = std::move(value); }
void Mesh::SetIndices(std::vector<std::uint32_t> value) { indices = std::move(value); }

void Mesh::RecalculateNormals() {
    // Counts whole triangles only: 7 indices give 6 corners, and the leftover index is dropped.
    const std::size_t corners = TriangleCount() * 3;
    std::vector<Vector3> flatPositions;
    std::vector<Vector3> flatNormals;
    std::vector<Color> flatColors;
    std::vector<Vector2> flatUvs;
    std::vector<std::uint32_t> flatIndices;
    flatPositions.reserve(corners);
    flatNormals.reserve(corners);
    flatIndices.reserve(corners);
    for (std::size_t corner = 0; corner < corners; corner += 3) {
        const Vector3 normal = FaceNormal(positions.at(indices[corner]), positions.at(indices[corner + 1]),
                                          positions.at(indices[corner + 2]));
        for (std::size_t k = 0; k < 3; ++k) {
            const std::uint32_t source = indices[corner + k];
            // Taken before the push, so it equals the slot the new vertex is about to fill.
            flatIndices.push_back(static_cast<std::uint32_t>(flatPositions.size()));
            // Unchecked access is enough here, as at() has already tested this triangle's three
            // indices.
            flatPositions.push_back(positions[source]);
            flatNormals.push_back(normal);
            if (!colors.empty()) {
                flatColors.push_back(colors.at(source));
            }
            if (!uvs.empty()) {
                flatUvs.push_back(uvs.at(source));
            }
        }
    }
    positions = std::move(flatPositions);
    normals = std::move(flatNormals);
    colors = std::move(flatColors);
    uvs = std::move(flatUvs);
    indices = std::move(flatIndices);
}

void Mesh::RecalculateBounds() {
    if (positions.empty()) {
        bounds = engine::Bounds{};
        return;
    }
    // Starts from a real vertex, because a default box would pull the origin into a mesh lying
    // away from it.
    bounds = engine::Bounds{positions.front(), Vector3(0.0f)};
    for (const Vector3& position : positions) {
        bounds.Encapsulate(position);
    }
}

} // namespace engine
