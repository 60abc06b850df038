/*
 * Pins down how a camera maps between world points, screen pixels and rays on a 1280 by 720
 * screen. The fixture puts a camera on an unmoved object, so expected pixels can be worked out by
 * hand; other tests pose the transform and check that one conversion undoes another. Screen y
 * grows upward, and screen z carries the distance ahead of the camera.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/graphics/camera.h"
#include "engine/math/quaternion.h"

namespace {

using engine::Vector2;
using engine::Vector3;

const Vector2 Screen(1280.0f, 720.0f);

void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class GraphicsCamera : public ::testing::Test {
protected:
    // Members initialise in declaration order and these build on one another, so the runtime must
    // stay first; it is also destroyed last.
    engine::Runtime runtime;
    engine::Scene& scene = runtime.Scenes().CreateScene("Test");
    engine::GameObject& object = scene.CreateGameObject("camera");
    engine::Camera& camera = object.AddComponent<engine::Camera>();
    engine::Transform& transform = object.GetTransform();
};

TEST_F(GraphicsCamera, LooksAlongForwardWithRightAndUpOnScreen) {
    // Half the height seen at depth 10: 10 * tan(30°), about 5.77.
    const float edge = 10.0f * std::tan(glm::radians(30.0f));
    ExpectNear(camera.WorldToScreenPoint(Vector3(0, 0, 10), Screen), Vector3(640, 360, 10), 1e-3f);
    // The 60-degree view reaches from the bottom to the top edge, and across by the aspect.
    ExpectNear(camera.WorldToScreenPoint(Vector3(0, edge, 10), Screen), Vector3(640, 720, 10), 1e-2f);
    ExpectNear(camera.WorldToScreenPoint(Vector3(edge * 16.0f / 9.0f, 0, 10), Screen), Vector3(1280, 360, 10), 1e-2f);
}

TEST_F(GraphicsCamera, ScreenAndWorldRoundTripFromAnyPose) {
    transform.SetPosition(Vector3(3.0f, 12.0f, -8.0f));
    transform.SetRotation(engine::Quaternions::Euler(45.0f, 30.0f, 5.0f));
    for (bool orthographic : {false, true}) {
        camera.SetOrthographic(orthographic);
        for (const Vector3& offset : {Vector3(0, 0, 5), Vector3(-2, 1.5f, 20), Vector3(4, -3, 9)}) {
            const Vector3 world = transform.TransformPoint(offset);
            const Vector3 screen = camera.WorldToScreenPoint(world, Screen);
            // Depth comes back in world units along the view in both projections, which is what
            // lets ScreenToWorldPoint invert the result.
            EXPECT_NEAR(screen.z, offset.z, 1e-3f);
            ExpectNear(camera.ScreenToWorldPoint(screen, Screen), world, 1e-3f);
        }
    }
}

TEST_F(GraphicsCamera, OrthographicSizeIsHalfTheViewHeight) {
    camera.SetOrthographic(true);
    camera.SetOrthographicSize(4.0f);
    ExpectNear(camera.WorldToScreenPoint(Vector3(0, 4, 50), Screen), Vector3(640, 720, 50), 1e-2f);
    // With half-height 4 the view spans y from -4 to 4, so y = -2 lies a quarter of the way up:
    // 720 / 4 = 180.
    ExpectNear(camera.WorldToScreenPoint(Vector3(0, -2, 3), Screen), Vector3(640, 180, 3), 1e-2f);
}

TEST_F(GraphicsCamera, RaysStartOnTheNearPlaneAndPassThroughThePointShown) {
    transform.SetPosition(Vector3(0.0f, 10.0f, -10.0f));
    transform.LookAt(Vector3(0.0f));
    const Vector3 target(2.0f, 0.0f, 1.0f);
    const Vector3 screen = camera.WorldToScreenPoint(target, Screen);

    const engine::Ray ray = camera.ScreenPointToRay(Vector2(screen), Screen);
    EXPECT_NEAR(glm::length(ray.direction), 1.0f, 1e-5f);
    EXPECT_NEAR(glm::dot(ray.origin - transform.Position(), transform.Forward()), camera.NearClipPlane(), 1e-4f);
    // Projects the target onto the ray; the point at that distance equals the target just when the
    // ray passes through it.
    const float along = glm::dot(target - ray.origin, ray.direction);
    ExpectNear(ray.GetPoint(along), target, 1e-3f);

    const engine::Ray centre = camera.ViewportPointToRay(Vector2(0.5f), Screen);
    ExpectNear(centre.direction, transform.Forward(), 1e-5f);
}

TEST_F(GraphicsCamera, OrthographicRaysAreParallel) {
    camera.SetOrthographic(true);
    const engine::Ray corner = camera.ViewportPointToRay(Vector2(0.0f, 1.0f), Screen);
    ExpectNear(corner.direction, engine::Vectors::Forward, 1e-5f);
    // Viewport (0, 1) is the top left corner. The default half-height of 5 puts it at x = -5 * 16
    // / 9, about -8.89.
    ExpectNear(corner.origin, Vector3(-5.0f * 16.0f / 9.0f, 5.0f, camera.NearClipPlane()), 1e-4f);
}

} // namespace
