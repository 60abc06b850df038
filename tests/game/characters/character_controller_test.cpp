/*
 * Walks a player character through injected joystick touches and checks its position, its facing
 * and its layer 0 state. Stick input is turned into a world direction by way of the camera, so the
 * expected directions depend on the camera's heading. The tests also cover what holds the
 * character still, and how placing it or walking it updates the camera's target and the saved
 * world position. Touches stay down across frames until Release, so cases that share a scene undo
 * their input before the next one begins.
 */
#include "game/characters/character_controller.h"

#include <functional>

#include <gtest/gtest.h>

#include "engine/math/quaternion.h"
#include "game/characters/character_scene.h"
#include "game/data/game_data_controller.h"

namespace {

using character_test::HorizontalDistance;
using character_test::PlayerScene;
using engine::Vector2;
using engine::Vector3;

// The tolerance applies to each axis by itself, so the distance between the points may reach about
// 1.7 times as much.
void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// The x or z part of a unit vector halfway between two axes, about 0.7071.
const float Diagonal = std::sqrt(0.5f);

class CharacterControllerTest : public PlayerScene {
protected:
    void SetUp() override {
        // The joystick finds its canvas when it starts.
        Steps(1);
    }

    // A dot product above 0.9999 means within about 0.8 degrees, provided the direction passed in
    // has unit length.
    [[nodiscard]] bool Facing(const Vector3& direction) const {
        return glm::dot(player.Facing(), direction) > 0.9999f;
    }
};

TEST_F(CharacterControllerTest, JoystickDragsWalkItRelativeToTheCameraToAPointAndACameraFocusStopsIt) {
    // At its default angles the camera looks along the world's diagonal.
    const Vector3 ahead = CameraGroundForward();
    ExpectNear(ahead, {Diagonal, 0.0f, Diagonal}, 1e-4f);
    const Vector3 right{Diagonal, 0.0f, -Diagonal};

    // The finger lands just above the centre and then slides further up, so the press and the drag
    // both ask for straight ahead.
    Press({0.0f, 0.1f});
    DragTo({0.0f, 0.6f});
    const Vector3 point = ahead * 6.0f;
    StepUntil([&] { return HorizontalDistance(player.Position(), point) < 0.75f; }, 150,
              "walked to the point 6 units ahead of the camera");
    EXPECT_TRUE(controller.IsMove());
    EXPECT_EQ(player.Layer0(), &player.move);
    EXPECT_TRUE(Facing(ahead));

    DragTo({0.8f, 0.0f});
    // One second leaves time to finish the quarter turn before the facing is read.
    Steps(60);
    EXPECT_TRUE(Facing(right)) << "right on the stick is the camera's right";

    engine::GameObject& sight = scene.CreateGameObject("Mission Target");
    sight.GetTransform().SetPosition({-15.0f, 0.0f, 10.0f});
    camera.FocusTarget(sight.GetTransform(), 40.0f);
    // The controller notices the focus in its next frame, not inside FocusTarget itself.
    Steps(1);
    EXPECT_FALSE(controller.IsMove());
    EXPECT_EQ(player.Layer0(), &player.idle) << "layer 0 is back in its base state";
    const Vector3 stopped = player.Position();
    Steps(60);
    ASSERT_TRUE(camera.IsFocused());
    ExpectNear(player.Position(), stopped, 1e-5f);

    // The stick is still held: once the camera is back, the character walks on.
    StepUntil([&] { return !camera.IsFocused(); }, 600, "the focus ended");
    // One more frame lets the controller read the held stick now that the focus is over.
    Steps(1);
    EXPECT_TRUE(controller.IsMove());
}

TEST_F(CharacterControllerTest, TurnsTowardTheStickAsSeenFromTheCamera) {
    struct Case {
        float cameraHeading;
        Vector2 input;
        Vector3 facing;
    };
    // At heading 90 the camera looks along +X, so its left is +Z and the stick (-1, 0) must face
    // (0, 0, 1). At heading 45 the stick (-0.6, -0.6) adds equal parts of backward and left; their
    // z parts cancel and leave -X.
    const Case cases[] = {
        {45.0f, {0.0f, 1.0f}, {Diagonal, 0.0f, Diagonal}},
        {45.0f, {1.0f, 0.0f}, {Diagonal, 0.0f, -Diagonal}},
        {45.0f, {-0.6f, -0.6f}, {-1.0f, 0.0f, 0.0f}},
        {0.0f, {0.0f, 1.0f}, {0.0f, 0.0f, 1.0f}},
        {90.0f, {-1.0f, 0.0f}, {0.0f, 0.0f, 1.0f}},
        {180.0f, {0.0f, 0.5f}, {0.0f, 0.0f, -1.0f}},
        {-90.0f, {0.0f, -1.0f}, {1.0f, 0.0f, 0.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "heading " << c.cameraHeading << ", stick " << c.input.x << ", "
                                        << c.input.y);
        // Starting from the origin makes the final position double as the direction walked, which
        // the dot product below relies on.
        controller.SetPosition(Vector3(0.0f));
        SetCameraHeading(c.cameraHeading);
        Press(c.input);
        Steps(60);
        EXPECT_TRUE(Facing(c.facing));
        // It walks where it faces.
        EXPECT_GT(glm::dot(engine::Normalized(player.Position()), c.facing), 0.95f);
        // Ends this touch so that the next case can press again.
        Release();
    }
}

TEST_F(CharacterControllerTest, AnyDeflectionWalksAtFullSpeed) {
    const Vector3 ahead = CameraGroundForward();
    // The values run from a twentieth of the base radius to well beyond it: 2.5 puts the finger
    // 250 pixels from the centre.
    for (const float deflection : {0.05f, 0.3f, 1.0f, 2.5f}) {
        SCOPED_TRACE(testing::Message() << "deflection " << deflection);
        controller.SetPosition(Vector3(0.0f));
        // Already facing the stick, so that no turn shortens the walk.
        player.root.GetTransform().SetRotation(engine::Quaternions::LookRotation(ahead));
        Press({0.0f, deflection});
        Steps(30);
        // Thirty frames are half a second, so the distance is half of moveSpeed whatever the
        // deflection.
        EXPECT_NEAR(glm::length(player.Position()), player.move.moveSpeed * 30 * character_test::Frame, 1e-3f);
        Release();
    }
}

TEST_F(CharacterControllerTest, StandsStillWhileTheCameraFocusesMovingIsOffOrTheStickIsLetGo) {
    engine::GameObject& sight = scene.CreateGameObject("Mission Target");
    sight.GetTransform().SetPosition({15.0f, 0.0f, 15.0f});
    struct Case {
        const char* name;
        // Run while the character is walking; it must bring it to rest within one frame.
        std::function<void()> hold;
    };
    // The focus lasts well over the half second watched: the camera travels 21 units at 40 per second
    // and waits 1.5 s before it comes back.
    const Case cases[] = {
        {"camera focus", [&] { camera.FocusTarget(sight.GetTransform(), 40.0f); }},
        {"moving off", [&] { controller.SetDisableMove(true); }},
        {"stick let go", [&] { Release(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        controller.SetPosition(Vector3(0.0f));
        Press({0.0f, 1.0f});
        // The character has to be walking first, or the standing still checked afterwards would
        // prove nothing.
        Steps(10);
        ASSERT_TRUE(controller.IsMove());
        ASSERT_EQ(player.Layer0(), &player.move);

        c.hold();
        Steps(1);
        EXPECT_FALSE(controller.IsMove());
        EXPECT_EQ(player.Layer0(), &player.idle);
        EXPECT_FALSE(player.animator.GetBool("IsRun"));
        const Vector3 stopped = player.Position();
        Steps(30);
        ExpectNear(player.Position(), stopped, 1e-5f);

        // Lifts all three holds whichever one was used, so that the next case can start walking
        // again.
        Release();
        controller.SetDisableMove(false);
        StepUntil([&] { return !camera.IsFocused(); }, 600, "the focus ended");
    }
}

TEST_F(CharacterControllerTest, PlacingAndWalkingRecordThePositionAndTheCameraFollowsAPlacedCharacterAtOnce) {
    // The batch lets the data be set before the owner is woken.
    runtime.Scenes().BeginBatch();
    auto& owner = scene.CreateGameObject("Game Data").AddComponent<game::GameDataController>();
    owner.SetData(game::GameData{});
    runtime.Scenes().EndBatch();
    // A reference and not a copy, so the checks below see each new position as it is recorded.
    const Vector3& recorded = owner.Data()->WorldData.CharacterPosition;

    // Arriving by boat: the character rides the boat, off the mesh, with its agent off.
    engine::GameObject& boat = scene.CreateGameObject("Boat");
    boat.GetTransform().SetPosition({30.0f, -0.5f, 30.0f});
    struct Case {
        bool agentOff;
        Vector3 to;
    };
    for (const Case& c : {Case{true, {6.0f, 0.0f, -4.0f}}, Case{false, {-5.0f, 0.0f, 7.0f}}}) {
        SCOPED_TRACE(testing::Message() << "agent off " << c.agentOff);
        // Riding the boat again in each case shows that SetPosition takes the character off its
        // parent with the agent on or off.
        player.root.GetTransform().SetParent(&boat.GetTransform());
        controller.SetDisableAgent(c.agentOff);
        EXPECT_EQ(controller.DisableAgent(), c.agentOff);
        EXPECT_EQ(player.agent.IsEnabled(), !c.agentOff);

        controller.SetPosition(c.to);
        EXPECT_EQ(player.root.GetTransform().Parent(), nullptr);
        ExpectNear(player.Position(), c.to, 0.05f);
        // The camera and the record are compared with where the character really ended up, which
        // may differ slightly from the requested point.
        ExpectNear(camera.TargetPos(), player.Position(), 1e-5f);
        ExpectNear(recorded, player.Position(), 1e-5f);

        // Switching the agent back on must find the mesh under the new place; in the second case
        // it was on all along.
        controller.SetDisableAgent(false);
        EXPECT_TRUE(player.agent.IsOnNavMesh());
    }

    // Continues from the last case's spot at (-5, 0, 7). No SetPosition is called from here, so
    // the record can only change through walking.
    Press({0.0f, 1.0f});
    Steps(10);
    EXPECT_GT(engine::Distance(player.Position(), Vector3(-5.0f, 0.0f, 7.0f)), 0.5f);
    ExpectNear(recorded, player.Position(), 1e-5f);
}

} // namespace
