/*
 * Verifies the solids a mesh builder produces, by exact vertex and triangle counts, by bounds, and
 * by a shared geometric check. That check walks the triangles of a mesh, compares stored normals
 * with the winding, and sums area vectors and tetrahedron volumes to prove the surface closed and
 * of the expected volume. Expected volumes are those of the faceted shapes, not of the round ones
 * they approximate.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "engine/graphics/mesh_builder.h"

namespace {

using engine::Color;
using engine::Mesh;
using engine::Vector3;
namespace MeshBuilder = engine::MeshBuilder;

const Color Grass{0.3f, 0.7f, 0.2f, 1.0f};
const Color Dirt{0.5f, 0.35f, 0.2f, 1.0f};
const float Sqrt3 = std::sqrt(3.0f);

void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-5f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// What every built shape promises: well-formed, flat-shaded, wound counter-clockwise from outside
// (so each stored normal equals its triangle's winding normal and points away from the centre, all
// shapes being convex), closed, and enclosing `volume`.
void ExpectWellFormedSolid(const Mesh& mesh, float volume) {
    SCOPED_TRACE(mesh.Name());
    // The fatal assertions on sizes come first because the loop below indexes normals and
    // positions without checks of its own.
    ASSERT_EQ(mesh.Indices().size() % 3, 0u);
    ASSERT_EQ(mesh.Normals().size(), mesh.VertexCount());
    ASSERT_EQ(mesh.Colors().size(), mesh.VertexCount());
    Vector3 areaSum(0.0f);
    float signedVolume = 0.0f;
    for (std::size_t t = 0; t < mesh.TriangleCount(); ++t) {
        const std::uint32_t i0 = mesh.Indices()[3 * t];
        const std::uint32_t i1 = mesh.Indices()[3 * t + 1];
        const std::uint32_t i2 = mesh.Indices()[3 * t + 2];
        // An index past the last vertex has to end the check here, before the positions are read
        // with it.
        ASSERT_LT(std::max({i0, i1, i2}), mesh.VertexCount());
        const Vector3& a = mesh.Positions()[i0];
        const Vector3& b = mesh.Positions()[i1];
        const Vector3& c = mesh.Positions()[i2];
        const Vector3 winding = engine::FaceNormal(a, b, c);
        for (std::uint32_t i : {i0, i1, i2}) {
            ExpectNear(mesh.Normals()[i], winding);
        }
        // The vector from the bounds' centre to the triangle's centroid points outward on a convex
        // shape, so a positive dot product means the winding faces out.
        EXPECT_GT(glm::dot(winding, (a + b + c) / 3.0f - mesh.Bounds().center), 0.0f) << "triangle " << t;
        // Area-weighted normals of a closed surface cancel out; the divergence theorem gives the volume.
        const Vector3 weighted = winding * glm::length(glm::cross(b - a, c - a)) * 0.5f;
        areaSum += weighted;
        // Adds the signed volume of the tetrahedron between the origin and this triangle: a third
        // of the area vector dotted with a corner.
        signedVolume += glm::dot(a, weighted) / 3.0f;
    }
    ExpectNear(areaSum, Vector3(0.0f), 1e-4f);
    // The tolerance is relative, so it scales with the shape: a volume of 24 may be off by 0.0024.
    EXPECT_NEAR(signedVolume, volume, volume * 1e-4f);
}

TEST(MeshBuilder, HexPrismIsFlatTopWithColouredTop) {
    const Mesh hex = MeshBuilder::HexPrism(2.0f, 0.5f, Grass, Dirt);
    // Two caps of 6 vertices and six sides of 4 make 36; the caps take 4 triangles apiece and the
    // sides 2, so 8 + 12 = 20.
    EXPECT_EQ(hex.VertexCount(), 36u);
    EXPECT_EQ(hex.TriangleCount(), 20u);
    // Radius 2 measures 4 from corner to corner along x, and 2√3, about 3.46, between opposite
    // flat sides along z.
    ExpectNear(hex.Bounds().Size(), Vector3(4.0f, 0.5f, 2.0f * Sqrt3));
    ExpectNear(hex.Bounds().center, Vector3(0.0f));
    // A hexagon's area is 1.5√3 times its radius squared, about 10.39 here; at height 0.5 the
    // volume is about 5.2.
    ExpectWellFormedSolid(hex, 1.5f * Sqrt3 * 4.0f * 0.5f);

    int topVertices = 0;
    for (std::size_t i = 0; i < hex.VertexCount(); ++i) {
        const bool top = hex.Normals()[i].y > 0.99f;
        topVertices += top ? 1 : 0;
        EXPECT_EQ(hex.Colors()[i], top ? Grass : Dirt);
    }
    EXPECT_EQ(topVertices, 6);
    // Flat-top: a corner on +X, and a side facing straight along +Z.
    bool cornerOnX = false;
    bool sideFacingZ = false;
    for (std::size_t i = 0; i < hex.VertexCount(); ++i) {
        // The prism is centred on the origin, so its top lies at half the height, y = 0.25.
        cornerOnX = cornerOnX || glm::distance(hex.Positions()[i], Vector3(2.0f, 0.25f, 0.0f)) < 1e-5f;
        sideFacingZ = sideFacingZ || glm::distance(hex.Normals()[i], engine::Vectors::Forward) < 1e-5f;
    }
    EXPECT_TRUE(cornerOnX);
    EXPECT_TRUE(sideFacingZ);
}

TEST(MeshBuilder, BoxHasSixQuadFaces) {
    const Mesh box = MeshBuilder::Box(Vector3(2.0f, 3.0f, 4.0f), Grass);
    // Faces can't share corners, because a vertex holds one normal: 6 faces of 4 vertices.
    EXPECT_EQ(box.VertexCount(), 24u);
    EXPECT_EQ(box.TriangleCount(), 12u);
    ExpectNear(box.Bounds().Size(), Vector3(2.0f, 3.0f, 4.0f));
    ExpectWellFormedSolid(box, 24.0f);
}

TEST(MeshBuilder, CylinderCountsFollowItsSegments) {
    const Mesh cylinder = MeshBuilder::Cylinder(1.0f, 2.0f, 8, Dirt);
    // Two caps of 8 vertices plus 8 sides of 4 give 48; triangles are 2 * 6 for the caps and 8 * 2
    // for the sides.
    EXPECT_EQ(cylinder.VertexCount(), 48u);
    EXPECT_EQ(cylinder.TriangleCount(), 28u);
    ExpectNear(cylinder.Bounds().Size(), Vector3(2.0f, 2.0f, 2.0f));
    // An octagon of circumradius 1 has area 2√2.
    ExpectWellFormedSolid(cylinder, 2.0f * std::numbers::sqrt2_v<float> * 2.0f);
}

TEST(MeshBuilder, ConeStandsOnItsBaseWithItsTipUp) {
    const Mesh cone = MeshBuilder::Cone(1.0f, 3.0f, 8, Dirt);
    // The base has 8 vertices and 6 triangles, and the 8 sides are separate triangles with 3
    // vertices apiece.
    EXPECT_EQ(cone.VertexCount(), 32u);
    EXPECT_EQ(cone.TriangleCount(), 14u);
    ExpectNear(cone.Bounds().Min(), Vector3(-1.0f, -1.5f, -1.0f));
    ExpectNear(cone.Bounds().Max(), Vector3(1.0f, 1.5f, 1.0f));
    ExpectWellFormedSolid(cone, 2.0f * std::numbers::sqrt2_v<float> * 3.0f / 3.0f);
}

TEST(MeshBuilder, SphereIsClosedAndNearlyRound) {
    const Mesh sphere = MeshBuilder::Sphere(2.0f, 6, 12, Grass);
    // Two caps of triangles, four bands of quads.
    EXPECT_EQ(sphere.VertexCount(), 2u * 3u * 12u + 4u * 4u * 12u);
    // 24 triangles in the caps plus 4 bands of 12 quads, or 96, make 120.
    EXPECT_EQ(sphere.TriangleCount(), 2u * 12u * 5u);
    ExpectNear(sphere.Bounds().Size(), Vector3(4.0f), 1e-4f);
    for (const Vector3& position : sphere.Positions()) {
        EXPECT_NEAR(glm::length(position), 2.0f, 1e-5f);
    }
    const Mesh coarse = MeshBuilder::Sphere(1.0f, 2, 4, Grass);
    // Two rings and four segments make an octahedron.
    EXPECT_EQ(coarse.TriangleCount(), 8u);
    // An octahedron with its corners at distance 1 has volume 4/3, well short of the round
    // sphere's 4.19.
    ExpectWellFormedSolid(coarse, 4.0f / 3.0f);
    // Three rings and four segments: a square prism between two pyramids.
    ExpectWellFormedSolid(MeshBuilder::Sphere(1.0f, 3, 4, Grass), 2.0f);
}

} // namespace
