/*
 * Runs saved games through a building mission and checks the panel that announces its completion.
 * The fixture's scene holds the missions, the save and the controller; the display names the
 * mission just done, and the saved index moves on after the panel has been dismissed and has
 * finished closing. A second test builds a panel by hand, with no controller in the scene, to show
 * that dismissal then just closes it.
 */
#include "game/screens/missions/mission_completed_display.h"

#include <gtest/gtest.h>

#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "game/missions/building_mission_info.h"
#include "game/missions/mission_scene.h"
#include "support/animated_ui.h"

namespace {

using engine::Vector3;
using Quillon::UI::UIPanelState;

class MissionCompletedDisplayTest : public ::testing::Test, protected missions_test::MissionScene {};

TEST_F(MissionCompletedDisplayTest, NamesTheCompletedMissionAndBeginsTheNextOnlyOnceDismissed) {
    AddMission<game::BuildingMissionInfo>().BuildingKey = "Hut";
    AddMission<game::BuildingMissionInfo>().BuildingKey = "Hut";
    AddMission<game::BuildingMissionInfo>().BuildingKey = "Mill";
    game::GameData record;
    // The saved index counts from zero, so index 1 is the second of the three missions and the
    // panel reads "Mission 2".
    record.WorldData.Mission = {1, 0};
    record.WorldData.CompletedBuildingList = {"Hut"};
    Launch(std::move(record), [this] {
        AddBuilding("Hut", Vector3(3.0f, 0.0f, 0.0f));
        AddBuilding("Mill", Vector3(6.0f, 0.0f, 0.0f));
    });
    ASSERT_TRUE(StepUntilOpened(CompletedPanel()));
    EXPECT_EQ(Text(completedDisplay->text), "Mission 2 completed");
    // A long run without input, so that a panel closing by itself after a while would be caught
    // here.
    Step(120);
    EXPECT_EQ(CompletedPanel().State(), UIPanelState::Opened) << "stays until the player dismisses it";
    EXPECT_EQ(Saved().MissionIndex, 1);

    completedDisplay->OnClick();
    // One step starts the closing without finishing it, which leaves a moment to see that the
    // saved index is still 1.
    Step();
    EXPECT_EQ(CompletedPanel().State(), UIPanelState::Closing);
    EXPECT_EQ(Saved().MissionIndex, 1) << "the next mission waits for the panel to close";
    ASSERT_TRUE(StepUntilClosed(CompletedPanel()));
    EXPECT_EQ(Saved().MissionIndex, 2);
    EXPECT_EQ(controller->CurrentMissionInfo(), missions.Missions[2].get());
}

TEST(MissionCompletedDisplayAloneTest, WithoutAMissionControllerClosingDoesNothingMore) {
    engine::Runtime runtime;
    engine::Scene& scene = runtime.Scenes().CreateScene("Game");
    engine::GameObject& object = scene.CreateGameObject("Completed");
    Quillon::UI::UIPanel& panel = test_support::AddPanel(object);
    auto& completed = object.AddComponent<game::MissionCompletedDisplay>();
    panel.Open();
    ASSERT_GT(test_support::StepUntil([&panel] { return panel.State() == UIPanelState::Opened; }), 0);
    completed.UpdateUI();
    completed.OnClick();
    EXPECT_GT(test_support::StepUntil([&panel] { return panel.State() == UIPanelState::Closed; }), 0);
}

} // namespace
