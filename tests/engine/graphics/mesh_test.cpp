/*
 * Covers the winding rule behind face normals, the splitting of shared vertices for flat shading,
 * and bounds that track the positions. A small folded mesh with a shared edge feeds the last two.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/graphics/mesh.h"

namespace {

using engine::Color;
using engine::Mesh;
using engine::Vector3;

TEST(Mesh, FaceNormalFacesTheViewerWhoSeesTheCornersCounterClockwise) {
    // Seen from z < 0 looking along +Z (x right, y up), these run counter-clockwise.
    EXPECT_EQ(engine::FaceNormal(Vector3(0, 0, 0), Vector3(1, 0, 0), Vector3(0, 1, 0)), engine::Vectors::Back);
    // Seen from above with +Z up the view and +X right.
    EXPECT_EQ(engine::FaceNormal(Vector3(0, 0, 0), Vector3(1, 0, 0), Vector3(0, 0, 1)), engine::Vectors::Up);
    // Corners on one line span no area; the result is a zero vector, not the NaN that normalizing
    // a zero cross product would give.
    EXPECT_EQ(engine::FaceNormal(Vector3(0, 0, 0), Vector3(1, 0, 0), Vector3(2, 0, 0)), Vector3(0.0f));
}

// A tent: two triangles sharing an edge along X, folded along it.
Mesh Tent() {
    Mesh mesh;
    mesh.SetPositions({{0, 1, 0}, {1, 1, 0}, {0, 0, -1}, {1, 0, 1}});
    mesh.SetColors({Color::Red(), Color::Green(), Color::White(), Color::Black()});
    // The shared edge runs 1 to 0 in one triangle and 0 to 1 in the other, which keeps their
    // windings consistent.
    mesh.SetIndices({1, 0, 2, 0, 1, 3});
    return mesh;
}

TEST(Mesh, FlatNormalsGiveEachTriangleItsOwnVertices) {
    Mesh mesh = Tent();
    mesh.RecalculateNormals();
    // Vertices 0 and 1 belong to both triangles and need two normals, so four vertices become six.
    ASSERT_EQ(mesh.VertexCount(), 6u);
    ASSERT_EQ(mesh.TriangleCount(), 2u);
    EXPECT_EQ(mesh.Indices(), (std::vector<std::uint32_t>{0, 1, 2, 3, 4, 5}));
    // Colours follow the old index order 1, 0, 2, 0, 1, 3.
    EXPECT_EQ(mesh.Colors(), (std::vector<Color>{Color::Green(), Color::Red(), Color::White(), Color::Red(),
                                                 Color::Green(), Color::Black()}));
    const Vector3 front = engine::Normalized(Vector3(0, 1, -1));
    const Vector3 back = engine::Normalized(Vector3(0, 1, 1));
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_NEAR(glm::distance(mesh.Normals()[i], front), 0.0f, 1e-6f) << i;
        EXPECT_NEAR(glm::distance(mesh.Normals()[i + 3], back), 0.0f, 1e-6f) << i;
    }
    // The mesh had no texture coordinates, and splitting must not invent them.
    EXPECT_TRUE(mesh.Uvs().empty());
}

TEST(Mesh, BoundsFollowThePositions) {
    Mesh mesh = Tent();
    EXPECT_EQ(mesh.Bounds().Min(), Vector3(0, 0, -1));
    EXPECT_EQ(mesh.Bounds().Max(), Vector3(1, 1, 1));
    mesh.SetPositions({});
    EXPECT_EQ(mesh.Bounds(), engine::Bounds{});
}

} // namespace
