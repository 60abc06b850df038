/*
 * Tests two predicates on a pair of transforms: whether the target lies in a cone around the
 * source's facing, and whether it lies within a given distance. The fixture builds both objects
 * anew for each test, and Place must set their poses before a check reads them. The cone cases are
 * rows of a table run through one parameterised body, while the distance check has a single test
 * at its limit.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "framework/math/transform_extentions.h"

namespace {

using Quillon::TransformExtentions::CheckAngle;
using Quillon::TransformExtentions::CheckDistance;

class TransformExtentionsTest : public ::testing::Test {
protected:
    void Place(const engine::Vector3& sourceAt, float sourceYaw, const engine::Vector3& targetAt) {
        source.GetTransform().SetPosition(sourceAt);
        // Only yaw varies, so the source stays level. At 0 it faces +Z, and 90 turns it to +X.
        source.GetTransform().SetEulerAngles({0.0f, sourceYaw, 0.0f});
        target.GetTransform().SetPosition(targetAt);
    }

    engine::Runtime runtime;
    engine::Scene& scene = runtime.Scenes().CreateScene("Test");
    engine::GameObject& source = scene.CreateGameObject("Source");
    engine::GameObject& target = scene.CreateGameObject("Target");
};

struct AngleCase {
    const char* name;
    engine::Vector3 sourceAt;
    float sourceYaw;
    engine::Vector3 targetAt;
    // Full width of the cone in degrees; half of it lies on either side of the facing.
    float angle;
    bool passes;
};

class CheckAngleCases : public TransformExtentionsTest, public ::testing::WithParamInterface<AngleCase> {};

TEST_P(CheckAngleCases, TestTheFlatDirectionAgainstHalfTheCone) {
    const AngleCase& c = GetParam();
    Place(c.sourceAt, c.sourceYaw, c.targetAt);
    EXPECT_EQ(CheckAngle(source.GetTransform(), target.GetTransform(), c.angle), c.passes);
}

// The edge counts as inside: {1, 0, 1} is 45 degrees off, which equals 90 / 2 but exceeds 89 / 2 =
// 44.5. A target straight above the source leaves no flat direction to measure and is still
// expected to pass, even at angle 0. The lambda turns each name into a test name, so names must be
// unique and alphanumeric.
INSTANTIATE_TEST_SUITE_P(
    Cases, CheckAngleCases,
    ::testing::Values(AngleCase{"AheadInANarrowCone", {0, 0, 0}, 0.0f, {0, 0, 2}, 1.0f, true},
                      AngleCase{"BesideOnTheEdgeOfAHalfCircle", {0, 0, 0}, 0.0f, {2, 0, 0}, 180.0f, true},
                      AngleCase{"BesideJustOutsideANarrowerCone", {0, 0, 0}, 0.0f, {-2, 0, 0}, 179.0f, false},
                      AngleCase{"BehindOutsideAHalfCircle", {0, 0, 0}, 0.0f, {0, 0, -2}, 180.0f, false},
                      AngleCase{"BehindInsideAFullCircle", {0, 0, 0}, 0.0f, {0, 0, -2}, 360.0f, true},
                      AngleCase{"DiagonalOnTheEdge", {0, 0, 0}, 0.0f, {1, 0, 1}, 90.0f, true},
                      AngleCase{"DiagonalOutside", {0, 0, 0}, 0.0f, {1, 0, 1}, 89.0f, false},
                      AngleCase{"HeightIsIgnored", {0, 0, 0}, 0.0f, {0, 10, 1}, 2.0f, true},
                      AngleCase{"AtTheSourceForAnyCone", {3, 1, 3}, 0.0f, {3, 5, 3}, 0.0f, true},
                      AngleCase{"TurnedSourceSeesAlongItsFacing", {1, 0, 1}, 90.0f, {4, 0, 1}, 1.0f, true},
                      AngleCase{"TurnedSourceNoLongerSeesWorldForward", {1, 0, 1}, 90.0f, {1, 0, 4}, 170.0f,
                                false}),
    [](const ::testing::TestParamInfo<AngleCase>& info) { return std::string(info.param.name); });

TEST_F(TransformExtentionsTest, CheckDistanceMeasuresInThreeDimensionsUpToTheLimit) {
    // The offset is (0, 4, 3), so the distance is exactly 5. Measured flat it would be 3, and the
    // 4.99 check would then wrongly pass.
    Place({1, 0, 1}, 0.0f, {1, 4, 4});
    EXPECT_TRUE(CheckDistance(source.GetTransform(), target.GetTransform(), 5.0f));
    EXPECT_FALSE(CheckDistance(source.GetTransform(), target.GetTransform(), 4.99f));
}

} // namespace
