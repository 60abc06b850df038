/*
 * Checks that a mesh filter reports the bounds of the mesh it is given, and default bounds before
 * it has one.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/graphics/mesh_builder.h"
#include "engine/graphics/mesh_filter.h"

namespace {

TEST(MeshFilter, BoundsAreTheSharedMeshsInLocalSpace) {
    engine::MeshFilter filter;
    EXPECT_EQ(filter.Bounds(), engine::Bounds{});
    filter.SetSharedMesh(std::make_shared<const engine::Mesh>(
        engine::MeshBuilder::Box(engine::Vector3(1.0f, 2.0f, 3.0f), engine::Color::White())));
    EXPECT_EQ(filter.Bounds().Size(), engine::Vector3(1.0f, 2.0f, 3.0f));
    // The box builder centres its shape on the origin, so the centre is zero.
    EXPECT_EQ(filter.Bounds().center, engine::Vector3(0.0f));
}

} // namespace
