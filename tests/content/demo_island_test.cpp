/*
 * Loads the demo walking scene and plays it frame by frame at 60 frames a second. One test probes
 * the navigation mesh for the island's shape; the other lets the scripted joystick walk the player
 * and compares the path with the camera's directions. The player and the camera are reached
 * through their global instances, so the scene has to be loaded first.
 */
#include "content/demo_island.h"

#include <gtest/gtest.h>

#include "content/hex_grid.h"
#include "engine/audio/audio_source.h"
#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/navigation/nav_mesh.h"
#include "game/camera/game_camera.h"
#include "game/characters/ability_decision_state.h"
#include "game/characters/character_controller.h"
#include "game/characters/state_machine_controller.h"

namespace {

using engine::Vector3;

class DemoIslandTest : public ::testing::Test {
protected:
    // Uses EXPECT because a fatal ASSERT, which returns a value-less result, cannot be used in a
    // constructor.
    DemoIslandTest() {
        content::RegisterDemoWalkScene(runtime.Scenes());
        EXPECT_TRUE(runtime.Scenes().LoadScene(content::DemoWalkSceneName));
    }

    void RunSeconds(float seconds) {
        // Adding 0.5 rounds to the nearest frame, so 0.1 seconds gives 6 frames even if the
        // product falls just below 6.
        const int frames = static_cast<int>(seconds * 60.0f + 0.5f);
        for (int i = 0; i < frames; ++i) {
            runtime.Step(1.0f / 60.0f);
        }
    }

    [[nodiscard]] static Vector3 PlayerPosition() {
        return game::CharacterController::Instance()->GetTransform().Position();
    }

    // The camera's forward and right on the ground: where up and right on the stick walk.
    [[nodiscard]] static Vector3 CameraGround(const Vector3& direction) {
        const Vector3 world = game::GameCamera::Instance()->GetTransform().TransformDirection(direction);
        // Dropping the height shortens the direction of a tilted camera, so it is brought back to
        // length 1 for the dot products.
        return engine::Normalized(Vector3(world.x, 0.0f, world.z));
    }

    [[nodiscard]] int DustPuffs() {
        int count = 0;
        for (const auto& object : runtime.Scenes().ActiveScene().Objects()) {
            // Objects marked as destroyed can still be in the scene's list and must not count.
            count += !object->IsDestroyed() && object->Name() == "Dust Puff" ? 1 : 0;
        }
        return count;
    }

    engine::Runtime runtime;
};

TEST_F(DemoIslandTest, TheIslandIsNineteenTilesOfFloorAroundThePlayer) {
    ASSERT_NE(game::CharacterController::Instance(), nullptr);
    ASSERT_NE(game::GameCamera::Instance(), nullptr);
    int tiles = 0;
    for (int q = -3; q <= 3; ++q) {
        for (int r = -3; r <= 3; ++r) {
            engine::NavMeshHit hit;
            const Vector3 centre = content::HexCenter({q, r}, content::DemoTileRadius);
            // The short search distance of 0.2 keeps a point off the shore from finding the floor
            // of a neighbouring tile. Of the 49 coordinates tried, 1 + 6 + 12 = 19 lie within two
            // steps of the centre.
            const bool floor = engine::NavMesh::SamplePosition(centre, hit, 0.2f, engine::NavMesh::AllAreas);
            EXPECT_EQ(floor, content::HexDistance({q, r}, {0, 0}) <= 2) << q << ", " << r;
            tiles += floor ? 1 : 0;
        }
    }
    EXPECT_EQ(tiles, 19);
    EXPECT_LT(engine::Distance(PlayerPosition(), Vector3(0.0f)), 0.05f);
}

TEST_F(DemoIslandTest, TheScriptedFingerWalksThePlayerRightThenUpAsSeenFromTheCameraAndLetsGo) {
    const auto* driver = engine::Object::FindObjectOfType<content::ScriptedJoystickDriver>();
    ASSERT_NE(driver, nullptr);
    const auto* machine = engine::Object::FindObjectOfType<game::StateMachineController>();
    ASSERT_NE(machine, nullptr);
    const Vector3 start = PlayerPosition();

    // The times build on each other: right until 2 seconds, up until 4, released by 4.1.
    RunSeconds(2.0f);
    const Vector3 afterRight = PlayerPosition();
    const Vector3 right = afterRight - start;
    EXPECT_GT(glm::length(right), 7.0f);
    // A dot product above 0.98 allows about 11 degrees off the camera's right.
    EXPECT_GT(glm::dot(engine::Normalized(right), CameraGround(engine::Vectors::Right)), 0.98f);
    EXPECT_GT(DustPuffs(), 0) << "the run's steps raise dust";

    RunSeconds(2.0f);
    const Vector3 up = PlayerPosition() - afterRight;
    EXPECT_GT(glm::length(up), 7.0f);
    EXPECT_GT(glm::dot(engine::Normalized(up), CameraGround(engine::Vectors::Forward)), 0.98f);

    RunSeconds(0.1f);
    EXPECT_TRUE(driver->IsFinished());
    EXPECT_FALSE(game::CharacterController::Instance()->IsMove());
    EXPECT_NE(dynamic_cast<game::AbilityDecisionState*>(machine->CurrentState(0)), nullptr);
    const Vector3 stopped = PlayerPosition();
    RunSeconds(1.0f);
    // Exact equality: after the release the player may not drift at all.
    EXPECT_EQ(PlayerPosition(), stopped);
}

} // namespace
