/*
 * Checks the camera's placement arithmetic apart from GameCamera. CameraOffset is tested with a
 * table of angles and distances, PlaceCamera on a bare transform, and FollowLookPoint at factors
 * inside and outside 0 to 1.
 */
#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>

#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "game/camera/camera_placement.h"

namespace {

::testing::AssertionResult Near(const engine::Vector3& actual, const engine::Vector3& expected) {
    // Each axis may differ by just under 0.001, since the expected offsets are rounded to four
    // decimals.
    if (glm::all(glm::epsilonEqual(actual, expected, 1e-3f))) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") is not ("
                                         << expected.x << ", " << expected.y << ", " << expected.z << ")";
}

struct OffsetCase {
    const char* name;
    // In degrees, and here the tilt about X, while `pitch` is the turn about Y: 90 and 0 put the
    // camera overhead, 0 and 90 put it to the left.
    float yaw;
    float pitch;
    float distance;
    engine::Vector3 offset;
};

class CameraOffsetCases : public ::testing::TestWithParam<OffsetCase> {};

TEST_P(CameraOffsetCases, TiltsAboutXThenTurnsAboutY) {
    const OffsetCase& c = GetParam();
    EXPECT_TRUE(Near(game::CameraOffset(c.yaw, c.pitch, c.distance), c.offset));
}

// The first row by hand: (0, 0, -30) tilted by 45 is (0, 21.2132, -21.2132), and turning that by
// 45 splits the last part into -15 on x and -15 on z.
INSTANTIATE_TEST_SUITE_P(CameraPlacement, CameraOffsetCases,
                         ::testing::Values(OffsetCase{"Defaults", 45.0f, 45.0f, 30.0f, {-15.0f, 21.2132f, -15.0f}},
                                           OffsetCase{"Level", 0.0f, 0.0f, 10.0f, {0.0f, 0.0f, -10.0f}},
                                           OffsetCase{"Overhead", 90.0f, 0.0f, 10.0f, {0.0f, 10.0f, 0.0f}},
                                           OffsetCase{"FromTheLeft", 0.0f, 90.0f, 10.0f, {-10.0f, 0.0f, 0.0f}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CameraPlacement, CameraStandsAtTheOffsetLookingAtTheLookPoint) {
    engine::Runtime runtime;
    engine::Transform& camera = runtime.Scenes().CreateScene("Game").CreateGameObject("Camera").GetTransform();
    const engine::Vector3 lookPoint(3.0f, 1.0f, -2.0f);

    game::PlaceCamera(camera, lookPoint, 45.0f, 45.0f, 30.0f);

    EXPECT_TRUE(Near(camera.Position(), lookPoint + engine::Vector3(-15.0f, 21.2132f, -15.0f)));
    EXPECT_TRUE(Near(camera.Forward(), engine::Normalized(lookPoint - camera.Position())));
    // The direction alone would also fit a camera hanging upside down.
    EXPECT_GT(camera.Up().y, 0.0f);
}

TEST(CameraPlacement, FollowingClampsItsFactor) {
    const engine::Vector3 from(0.0f);
    const engine::Vector3 goal(0.3f, -7.1f, 12.9f);
    EXPECT_TRUE(Near(game::FollowLookPoint(from, goal, 0.5f), goal * 0.5f));
    // Compared exactly: blending between such fractions can round to just beside the goal, so a
    // factor of 1 or more has to give the goal itself.
    EXPECT_EQ(game::FollowLookPoint(engine::Vector3(1.7f, 2.3f, -9.1f), goal, 1.0f), goal);
    EXPECT_EQ(game::FollowLookPoint(engine::Vector3(1.7f, 2.3f, -9.1f), goal, 8.0f), goal);
    EXPECT_EQ(game::FollowLookPoint(from, goal, -1.0f), from);
}

} // namespace
