/*
 * Checks the point that a region offers to a walker: on the line from the centre toward the
 * walker, at half the range from the centre. The rule is the same whether the walker stands
 * outside or inside, and all three axes count.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "game/map/region.h"

namespace {

struct NearCase {
    const char* name;
    engine::Vector3 centre;
    float range;
    engine::Vector3 from;
    engine::Vector3 expected;
};

class RegionNearPos : public ::testing::TestWithParam<NearCase> {
protected:
    engine::Runtime runtime;
    engine::Scene& scene = runtime.Scenes().CreateScene("Island");
};

TEST_P(RegionNearPos, IsTheBoundaryPointNearestToTheWalker) {
    const NearCase& c = GetParam();
    engine::GameObject& object = scene.CreateGameObject("Storage");
    object.GetTransform().SetPosition(c.centre);
    auto& region = object.AddComponent<game::Region>();
    region.range = c.range;
    const engine::Vector3 near = region.GetNearPos(c.from);
    EXPECT_NEAR(near.x, c.expected.x, 1e-5f);
    EXPECT_NEAR(near.y, c.expected.y, 1e-5f);
    EXPECT_NEAR(near.z, c.expected.z, 1e-5f);
}

// For the height case the walker is 10 away in direction (0, 0.6, 0.8), and radius 5 gives (0, 3,
// 4). An offset of about a millionth counts as standing at the centre; normalising it would give
// (5, 0, 4) instead.
INSTANTIATE_TEST_SUITE_P(
    Cases, RegionNearPos,
    ::testing::Values(NearCase{"FromFarAlongX", {0, 0, 0}, 2.0f, {-5, 0, 0}, {-1, 0, 0}},
                      NearCase{"FromTheCentre", {0, 0, 0}, 2.0f, {0, 0, 0}, {0, 0, 0}},
                      NearCase{"FromAlmostTheCentre", {4, 0, 4}, 2.0f, {4.000001f, 0, 4}, {4, 0, 4}},
                      NearCase{"FromInsideMovesOutToTheBoundary", {10, 0, 0}, 4.0f, {10, 0, -0.5f}, {10, 0, -2}},
                      NearCase{"HeightCounts", {0, 0, 0}, 10.0f, {0, 6, 8}, {0, 3, 4}}),
    [](const ::testing::TestParamInfo<NearCase>& info) { return std::string(info.param.name); });

} // namespace
