/*
 * Checks that SetTriangles takes or refuses a mesh as a whole: a refused call logs an error and
 * leaves the indices and the version as they were, while an accepted one changes the version.
 */
#include "engine/navigation/nav_mesh_source_mesh.h"

#include <gtest/gtest.h>

#include "support/test_support.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"

namespace {

using engine::Vector3;

TEST(NavMeshSourceMesh, RefusesTrianglesThatNameMissingVerticesAndKeepsThePreviousOnes) {
    engine::Runtime runtime;
    auto& source = runtime.Scenes().CreateScene("Test").CreateGameObject("Floor").AddComponent<engine::NavMeshSourceMesh>(
        std::vector<Vector3>{{0, 0, 0}, {0, 0, 1}, {1, 0, 0}}, std::vector<int>{0, 1, 2});
    const auto version = source.Version();
    test_support::LogCapture log;

    // With three vertices the highest index is 2, so 3 names none. The two indices of the next
    // call make no whole triangle.
    EXPECT_FALSE(source.SetTriangles({{0, 0, 0}, {0, 0, 1}, {1, 0, 0}}, {0, 1, 3}));
    EXPECT_FALSE(source.SetTriangles({{0, 0, 0}, {0, 0, 1}, {1, 0, 0}}, {0, 1}));
    EXPECT_EQ(log.Count(engine::LogLevel::Error, {"NavMeshSourceMesh"}), 2);
    EXPECT_EQ(source.Indices(), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(source.Version(), version);

    EXPECT_TRUE(source.SetTriangles({{0, 0, 0}, {0, 0, 1}, {1, 0, 1}, {1, 0, 0}}, {0, 1, 2, 0, 2, 3}));
    EXPECT_NE(source.Version(), version);
}

} // namespace
