#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/graphics/bounds.h"
#include "engine/math/color.h"
#include "engine/math/vector.h"

namespace engine {

// Winding: a triangle's front face is the side from which its corners run counter-clockwise. In
// the engine's left-handed space that front normal is cross(c − a, b − a), which is what this gives
// (unit length; zero for a degenerate triangle). Every mesh the engine builds faces outward.
[[nodiscard]] Vector3 FaceNormal(const Vector3& a, const Vector3& b, const Vector3& c);

// Triangles with per-vertex attributes. Normals, colours and uvs are each either empty or one per
// position; indices come in threes, each naming a position.
class Mesh {
public:
    [[nodiscard]] const std::string& Name() const { return name; }
    void SetName(std::string value);

    [[nodiscard]] const std::vector<Vector3>& Positions() const { return positions; }
    // Also brings the bounds up to date.
    void SetPositions(std::vector<Vector3> value);
    [[nodiscard]] const std::vector<Vector3>& Normals() const { return normals; }
    void SetNormals(std::vector<Vector3> value);
    [[nodiscard]] const std::vector<Color>& Colors() const { return colors; }
    void SetColors(std::vector<Color> value);
    [[nodiscard]] const std::vector<Vector2>& Uvs() const { return uvs; }
    void SetUvs(std::vector<Vector2> value);
    [[nodiscard]] const std::vector<std::uint32_t>& Indices() const { return indices; }
    void SetIndices(std::vector<std::uint32_t> value);

    [[nodiscard]] std::size_t VertexCount() const { return positions.size(); }
    [[nodiscard]] std::size_t TriangleCount() const { return indices.size() / 3; }

    // Flat shading: every triangle gets vertices of its own (copying their colour and uv) whose
    // normal is the triangle's face normal, so no normal is smoothed across an edge.
    void RecalculateNormals();
    void RecalculateBounds();
    // In the mesh's own space.
    [[nodiscard]] const engine::Bounds& Bounds() const { return bounds; }

private:
    std::string name;
    std::vector<Vector3> positions;
    std::vector<Vector3> normals;
    std::vector<Color> colors;
    std::vector<Vector2> uvs;
    std::vector<std::uint32_t> indices;
    engine::Bounds bounds;
};

} // namespace engine
