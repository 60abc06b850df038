#include "engine/graphics/mesh_builder.h"

#include <cassert>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <numbers>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace engine::MeshBuilder {

namespace {

// Gathers flat faces. A face is a convex, planar polygon given counter-clockwise seen from outside;
// its corners share one normal and are fanned into triangles.
class FlatMeshWriter {
public:
    void AddFace(std::span<const Vector3> corners, const Color& color) {
        const auto first = static_cast<std::uint32_t>(positions.size());
        const Vector3 normal = FaceNormal(corners[0], corners[1], corners[2]);
        for (const Vector3& corner : corners) {
            positions.push_back(corner);
            normals.push_back(normal);
            colors.push_back(color);
        }
        for (std::uint32_t k = 1; k + 1 < corners.size(); ++k) {
            indices.insert(indices.end(), {first, first + k, first + k + 1});
        }
    }
    void AddFace(std::initializer_list<Vector3> corners, const Color& color) {
        AddFace(std::span<const Vector3>(corners.begin(), corners.size()), color);
    }

    [[nodiscard]] Mesh Finish(std::string name) {
        Mesh mesh;
        mesh.SetName(std::move(name));
        mesh.SetPositions(std::move(positions));
        mesh.SetNormals(std::move(normals));
        mesh.SetColors(std::move(colors));
        mesh.SetIndices(std::move(indices));
        return mesh;
    }

private:
    std::vector<Vector3> positions;
    std::vector<Vector3> normals;
    std::vector<Color> colors;
    std::vector<std::uint32_t> indices;
};

// The point at `angle` radians around the Y axis from +X, `radius` out, at height `y`. Angles grow
// from +X toward +Z, which is counter-clockwise seen from above.
Vector3 Around(float radius, float angle, float y) {
    return {radius * std::cos(angle), y, radius * std::sin(angle)};
}

float SegmentAngle(int index, int segments) {
    return 2.0f * std::numbers::pi_v<float> * static_cast<float>(index) / static_cast<float>(segments);
}

// A ring of corners at height `y`, in order of growing angle.
std::vector<Vector3> Ring(float radius, float y, int segments) {
    std::vector<Vector3> ring;
    ring.reserve(static_cast<std::size_t>(segments));
    for (int k = 0; k < segments; ++k) {
        ring.push_back(Around(radius, SegmentAngle(k, segments), y));
    }
    return ring;
}

// Seen from below the ring's growing angle runs clockwise, so a downward face takes it reversed.
std::vector<Vector3> Reversed(std::vector<Vector3> ring) {
    return {ring.rbegin(), ring.rend()};
}

Mesh Prism(std::string name, float radius, float height, int segments, const Color& topColor,
           const Color& sideColor) {
    assert(segments >= 3 && "a round shape needs at least three segments");
    const std::vector<Vector3> top = Ring(radius, height * 0.5f, segments);
    const std::vector<Vector3> bottom = Ring(radius, -height * 0.5f, segments);
    FlatMeshWriter writer;
    writer.AddFace(top, topColor);
    writer.AddFace(Reversed(bottom), sideColor);
    for (std::size_t k = 0; k < top.size(); ++k) {
        const std::size_t next = (k + 1) % top.size();
        writer.AddFace({bottom[k], bottom[next], top[next], top[k]}, sideColor);
    }
    return writer.Finish(std::move(name));
}

} // namespace

Mesh HexPrism(float radius, float height, const Color& topColor, const Color& sideColor) {
    return Prism("HexPrism", radius, height, 6, topColor, sideColor);
}

Mesh Box(const Vector3& size, const Color& color) {
    const Vector3 half = size * 0.5f;
    FlatMeshWriter writer;
    for (const Vector3& normal : {Vectors::Right, Vectors::Left, Vectors::Up, Vectors::Down, Vectors::Forward,
                                  Vectors::Back}) {
        // The face as its viewer sees it: `up` and `right` with cross(up, right) = normal, so the
        // corners below run counter-clockwise from outside.
        const Vector3 up = normal.y != 0.0f ? Vectors::Forward : Vectors::Up;
        const Vector3 right = glm::cross(normal, up);
        writer.AddFace({half * (normal - right - up), half * (normal + right - up), half * (normal + right + up),
                        half * (normal - right + up)},
                       color);
    }
    return writer.Finish("Box");
}

Mesh Cylinder(float radius, float height, int segments, const Color& color) {
    return Prism("Cylinder", radius, height, segments, color, color);
}

Mesh Cone(float radius, float height, int segments, const Color& color) {
    assert(segments >= 3 && "a round shape needs at least three segments");
    const std::vector<Vector3> base = Ring(radius, -height * 0.5f, segments);
    const Vector3 tip(0.0f, height * 0.5f, 0.0f);
    FlatMeshWriter writer;
    writer.AddFace(Reversed(base), color);
    for (std::size_t k = 0; k < base.size(); ++k) {
        writer.AddFace({base[k], base[(k + 1) % base.size()], tip}, color);
    }
    return writer.Finish("Cone");
}

Mesh Sphere(float radius, int rings, int segments, const Color& color) {
    assert(rings >= 2 && segments >= 3 && "a sphere needs at least two rings and three segments");
    // Latitude lines from the north pole (line 0) to the south pole (line `rings`); the bands
    // between them are quads, collapsing to triangles where a line is a pole.
    auto point = [&](int line, int segment) {
        const float polar = std::numbers::pi_v<float> * static_cast<float>(line) / static_cast<float>(rings);
        return Around(radius * std::sin(polar), SegmentAngle(segment, segments), radius * std::cos(polar));
    };
    FlatMeshWriter writer;
    for (int line = 0; line < rings; ++line) {
        for (int k = 0; k < segments; ++k) {
            const Vector3 upper = point(line, k);
            const Vector3 upperNext = point(line, k + 1);
            const Vector3 lower = point(line + 1, k);
            const Vector3 lowerNext = point(line + 1, k + 1);
            if (line == 0) {
                writer.AddFace({lower, lowerNext, upper}, color);
            } else if (line == rings - 1) {
                writer.AddFace({lower, upperNext, upper}, color);
            } else {
                writer.AddFace({lower, lowerNext, upperNext, upper}, color);
            }
        }
    }
    return writer.Finish("Sphere");
}

} // namespace engine::MeshBuilder
