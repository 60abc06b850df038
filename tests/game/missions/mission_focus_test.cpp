/*
 * Checks when the camera flies to the target of the current mission. Each mission has one
 * automatic flight, which is decided once the player has walked more than one unit, and a tap on
 * the mission display asks for a flight at other times. The walked distance and the used-up flag
 * are held by the controller and start over with each mission. The last test shows that creative
 * mode turns the flights and the guidance off.
 */
#include <gtest/gtest.h>

#include "game/missions/building_mission_info.h"
#include "game/missions/mission_controller.h"
#include "game/missions/mission_scene.h"
#include "support/test_support.h"

namespace {

using engine::Vector3;

// One mission, to build the hut at `hutAt`; the player starts at the origin and walks along X at
// 6 units per second (a tenth of a unit per frame) while told to.
class MissionFocusTest : public ::testing::Test, protected missions_test::MissionScene {
protected:
    // The second mission gives the tests something to move on to, and its mill stands far enough
    // away to be worth a flight of its own.
    void LaunchHutAt(const Vector3& hutAt) {
        auto& hut = AddMission<game::BuildingMissionInfo>();
        hut.BuildingKey = "Hut";
        hut.beginMissionSetReadyBuildings = {"Hut"};
        AddMission<game::BuildingMissionInfo>().BuildingKey = "Mill";
        Launch({}, [this, hutAt] {
            AddBuilding("Hut", hutAt);
            AddBuilding("Mill", Vector3(0.0f, 0.0f, 40.0f));
        });
    }

    // The velocity is cleared afterwards, so the player stands still in frames stepped outside
    // this call. Ten frames cover one unit.
    void Walk(int frames) {
        walk->velocity = Vector3(6.0f, 0.0f, 0.0f);
        Step(frames);
        walk->velocity = Vector3(0.0f);
    }

    void Tap() { displayButton->onClick.Invoke(); }
};

TEST_F(MissionFocusTest, TheCameraFliesToAFarTargetOnceThePlayerHasWalkedMoreThanOneUnit) {
    LaunchHutAt(Vector3(30.0f, 0.0f, 0.0f));
    Step(30);
    EXPECT_FALSE(camera->IsFocused()) << "standing still";

    Walk(10);
    EXPECT_NEAR(controller->PlayerMoveDistance(), 1.0f, 0.05f);
    EXPECT_FALSE(camera->IsFocused()) << "one unit is not yet more than one";
    // Two more frames bring the distance to about 1.2 units, past the limit.
    Walk(2);
    EXPECT_TRUE(camera->IsFocused());
    EXPECT_TRUE(controller->IsFocusedMissionTarget());

    // Waits for the first flight to end; otherwise the later checks could not tell a new flight
    // from the old one.
    ASSERT_TRUE(StepUntil([this] { return !camera->IsFocused(); }));
    Walk(30);
    EXPECT_FALSE(camera->IsFocused()) << "the automatic flight is used up";
    Tap();
    EXPECT_TRUE(camera->IsFocused()) << "a tap flies there again";
}

TEST_F(MissionFocusTest, ANearTargetUsesUpTheAutomaticFlightWithoutFlyingButATapStillFlies) {
    LaunchHutAt(Vector3(8.0f, 0.0f, 0.0f));
    // Twelve frames are 1.2 units, so the walking condition is met and only the short distance to
    // the hut holds the flight back.
    Walk(12);
    EXPECT_FALSE(camera->IsFocused());
    EXPECT_TRUE(controller->IsFocusedMissionTarget());

    Tap();
    EXPECT_TRUE(camera->IsFocused()) << "a tap flies at any distance";
}

TEST_F(MissionFocusTest, OnABoatNeitherTheAutomaticFlightNorATapMovesTheCamera) {
    LaunchHutAt(Vector3(30.0f, 0.0f, 0.0f));
    player->SetState(game::CharacterState::Boat);
    Tap();
    Walk(20);
    EXPECT_FALSE(camera->IsFocused());
    EXPECT_FALSE(controller->IsFocusedMissionTarget()) << "still unused for when the player lands";

    player->SetState(game::CharacterState::Free);
    // One frame adds only a tenth of a unit, yet the flight starts, because the two units covered
    // aboard already count towards the limit.
    Walk(1);
    EXPECT_TRUE(camera->IsFocused());
}

TEST_F(MissionFocusTest, AJumpWhileStandingIsCountedAtTheNextMovingFrame) {
    LaunchHutAt(Vector3(30.0f, 0.0f, 0.0f));
    // Moves the player without giving a velocity, so the controller still sees a standing player
    // and adds nothing.
    player->GetTransform().SetPosition(Vector3(0.0f, 0.0f, 5.0f));
    Step(5);
    EXPECT_FLOAT_EQ(controller->PlayerMoveDistance(), 0.0f);
    EXPECT_FALSE(camera->IsFocused());

    Walk(1);
    // The distance is measured from the last counted position: from the origin to (0.1, 0, 5) is
    // slightly more than 5. Measured from the previous frame it would be only 0.1.
    EXPECT_GT(controller->PlayerMoveDistance(), 5.0f);
}

TEST_F(MissionFocusTest, TheNextMissionGetsItsOwnAutomaticFlight) {
    LaunchHutAt(Vector3(30.0f, 0.0f, 0.0f));
    Walk(12);
    ASSERT_TRUE(camera->IsFocused());
    ASSERT_TRUE(StepUntilRunning());
    Finish(*world->FindBuilding("Hut"));
    ASSERT_TRUE(Continue());
    EXPECT_FALSE(controller->IsFocusedMissionTarget());
    EXPECT_FLOAT_EQ(controller->PlayerMoveDistance(), 0.0f);

    // The flight to the hut may still be running when the next mission begins, so it has to end
    // before a new one can be recognised.
    ASSERT_TRUE(StepUntil([this] { return !camera->IsFocused(); }));
    Walk(12);
    EXPECT_TRUE(camera->IsFocused()) << "toward the mill";
}

TEST(MissionCreativeTest, InCreativeModeNoFlightNoArrowNoHandAndTheCompletedPanelClosesByItself) {
    // Creative mode needs both this setting and the scene's own flag, and both are set before the
    // launch.
    test_support::ScopedEnv allowed("ISLEWRIGHT_CREATIVE", "1");
    missions_test::MissionScene game;
    game.creative = true;
    auto& hut = game.AddMission<game::BuildingMissionInfo>();
    hut.BuildingKey = "Hut";
    hut.beginMissionSetReadyBuildings = {"Hut"};
    game.AddMission<game::BuildingMissionInfo>().BuildingKey = "Mill";
    game.Launch({}, [&game] {
        game.AddBuilding("Hut", Vector3(30.0f, 0.0f, 0.0f));
        game.AddBuilding("Mill", Vector3(0.0f, 0.0f, 40.0f));
    });
    ASSERT_TRUE(game::GameController::InCreativeMode());
    EXPECT_FALSE(game.ArrowShown());

    // The velocity is left on, so 20 frames cover about two units, enough for an automatic flight
    // in a normal game.
    game.walk->velocity = Vector3(6.0f, 0.0f, 0.0f);
    game.Step(20);
    game.displayButton->onClick.Invoke();
    EXPECT_FALSE(game.camera->IsFocused());

    ASSERT_TRUE(game.StepUntilRunning());
    game.Finish(*game.world->FindBuilding("Hut"));
    game.Step();
    ASSERT_TRUE(game.controller->IsCompleted());
    EXPECT_FALSE(game.HandShown());
    // The panel is never dismissed by the test, so the index can reach 1 only if it closes on its
    // own.
    ASSERT_TRUE(game.StepUntil([&game] { return game.Saved().MissionIndex == 1; }))
        << "the completed panel closed by itself";
    EXPECT_EQ(game.controller->CurrentMissionInfo(), game.missions.Missions[1].get());
}

} // namespace
