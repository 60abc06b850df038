/*
 * Checks that a label with LookToCamera shares its camera's forward direction after a frame,
 * however its parent is turned or moved. The fixture hangs the label under a building; a test
 * makes its cameras, attaches the component, steps the runtime and compares directions. The cases
 * cover the camera tagged MainCamera, a camera assigned by hand, and a scene with no camera the
 * label may use.
 */
#include <gtest/gtest.h>

#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/graphics/camera.h"
#include "game/effects/look_to_camera.h"

namespace {

constexpr float Frame = 1.0f / 60.0f;

class LookToCameraTest : public ::testing::Test {
protected:
    engine::GameObject& MakeCamera(const char* name, const engine::Vector3& euler, const char* tag) {
        engine::GameObject& object = scene.CreateGameObject(name);
        object.SetTag(tag);
        object.AddComponent<engine::Camera>();
        object.GetTransform().SetEulerAngles(euler);
        return object;
    }

    // Adds the label's component, so that the cameras made before it exist when it starts.
    game::LookToCamera& Attach() {
        label.GetTransform().SetLocalPosition(engine::Vector3(0.0f, 2.0f, 0.0f));
        return label.AddComponent<game::LookToCamera>();
    }

    // For unit vectors the dot product is the cosine of the angle between them: 1 when both face
    // the same way, -1 when opposed.
    [[nodiscard]] float Facing(const engine::GameObject& camera) const {
        return glm::dot(label.GetTransform().Forward(), camera.GetTransform().Forward());
    }

    engine::Runtime runtime;
    engine::Scene& scene = runtime.Scenes().CreateScene("Game");
    engine::GameObject& building = scene.CreateGameObject("Building");
    engine::GameObject& label = scene.CreateGameObject("Label", &building.GetTransform());
};

TEST_F(LookToCameraTest, FacesLikeTheMainCameraWhateverItsParentDoes) {
    // Made first and turned elsewhere, so that taking the first camera found instead of the tagged
    // one would fail.
    MakeCamera("Untagged camera", engine::Vector3(0.0f, 200.0f, 0.0f), "Untagged");
    const engine::GameObject& main = MakeCamera("Main camera", engine::Vector3(45.0f, 45.0f, 0.0f), "MainCamera");
    Attach();
    building.GetTransform().SetEulerAngles(engine::Vector3(10.0f, 70.0f, 5.0f));

    runtime.Step(Frame);
    EXPECT_NEAR(Facing(main), 1.0f, 1e-5f);

    // A second parent pose shows that the turn is renewed after the first frame, not set once.
    building.GetTransform().SetEulerAngles(engine::Vector3(-20.0f, 160.0f, 30.0f));
    building.GetTransform().SetPosition(engine::Vector3(8.0f, 0.0f, -3.0f));
    runtime.Step(Frame);
    EXPECT_NEAR(Facing(main), 1.0f, 1e-5f);
}

TEST_F(LookToCameraTest, AWiredCameraIsKeptOverTheMainCamera) {
    MakeCamera("Main camera", engine::Vector3(45.0f, 45.0f, 0.0f), "MainCamera");
    engine::GameObject& wired = MakeCamera("Capture camera", engine::Vector3(0.0f, 120.0f, 0.0f), "Untagged");
    Attach().camTransform = wired.SelfRef();
    runtime.Step(Frame);
    EXPECT_NEAR(Facing(wired), 1.0f, 1e-5f);
}

TEST_F(LookToCameraTest, WithoutACameraTheLabelIsLeftAlone) {
    MakeCamera("Untagged camera", engine::Vector3(0.0f, 200.0f, 0.0f), "Untagged");
    Attach();
    // The comparison below is exact because the rotation must not be written at all.
    label.GetTransform().SetLocalEulerAngles(engine::Vector3(0.0f, 15.0f, 0.0f));
    const engine::Quaternion before = label.GetTransform().LocalRotation();
    runtime.Step(Frame);
    EXPECT_EQ(label.GetTransform().LocalRotation(), before);
}

} // namespace
