/*
 * Checks what the mission block on the game screen shows for a saved mission and what a tap on it
 * does. The fixture writes an index and a count into a save and launches the scene; the texts,
 * icon and bar are then read from the display at once, and again after the controller has begun
 * running and counted for itself. A last test runs the display with no controller, where its calls
 * must pass without effect.
 */
#include "game/screens/missions/mission_display.h"

#include <gtest/gtest.h>

#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "game/missions/building_mission_info.h"
#include "game/missions/mission_scene.h"
#include "support/animated_ui.h"

namespace {

using engine::Vector3;

class MissionDisplayTest : public ::testing::Test, protected missions_test::MissionScene {
protected:
    // The hut mission at saved index `index` with its progress, and the hut not yet built.
    void LaunchAt(int index, int completedCount, int targetCount) {
        // One mission more than the index is added, so that the saved one exists and is the last:
        // index 4 needs five missions.
        for (int i = 0; i <= index; ++i) {
            AddMission<game::BuildingMissionInfo>(targetCount).BuildingKey = "Hut";
        }
        game::GameData record;
        record.WorldData.Mission = {index, completedCount};
        Launch(std::move(record), [this] { AddBuilding("Hut", Vector3(3.0f, 0.0f, 0.0f)); });
    }
};

TEST_F(MissionDisplayTest, ShowsTheSavedMissionCountedFromOneWithItsTextsAndProgress) {
    LaunchAt(4, 1, 4);
    EXPECT_EQ(Text(display->headerText), "Mission 5");
    EXPECT_EQ(Text(display->descriptionText), "Goal 5");
    EXPECT_EQ(display->missionIcon->Sprite(), "icon 5");
    EXPECT_EQ(Text(display->proggressText), "1/4");
    EXPECT_FLOAT_EQ(display->proggressbar->FillAmount(), 0.25f);

    // The hut is not built, so the count taken once the mission runs is 0 and replaces the saved
    // 1; text and bar must both follow.
    ASSERT_TRUE(StepUntilRunning());
    EXPECT_EQ(Text(display->proggressText), "0/4") << "refreshed when the count changes";
    EXPECT_FLOAT_EQ(display->proggressbar->FillAmount(), 0.0f);
}

TEST_F(MissionDisplayTest, TheBarStaysWithinItsLengthForProgressBeyondTheTarget) {
    // 9 of 4 would fill the bar to 2.25, so the fill is held at 1 while the text keeps the true
    // count.
    LaunchAt(0, 9, 4);
    EXPECT_EQ(Text(display->proggressText), "9/4");
    EXPECT_FLOAT_EQ(display->proggressbar->FillAmount(), 1.0f);
}

TEST_F(MissionDisplayTest, ATapOnTheBlockFliesTheCameraToTheTargetNearAsItIs) {
    LaunchAt(0, 0, 1);
    displayButton->onClick.Invoke();
    EXPECT_TRUE(camera->IsFocused());
    EXPECT_TRUE(controller->IsFocusedMissionTarget());
}

TEST(MissionDisplayAloneTest, WithoutAMissionControllerItShowsNothingAndATapDoesNothing) {
    engine::Runtime runtime;
    engine::Scene& scene = runtime.Scenes().CreateScene("Game");
    engine::GameObject& block = scene.CreateGameObject("Block");
    test_support::AddPanel(block);
    auto& display = block.AddComponent<game::MissionDisplay>();
    // The header is the one text given to the display; the other references stay unset, so the
    // calls below must also cope without them.
    display.headerText = scene.CreateGameObject("Header", &block.GetTransform())
                             .AddComponent<engine::Text>()
                             .SelfRef<engine::Text>();
    display.Init();
    display.UpdateUI();
    display.OnClick();
    EXPECT_EQ(display.headerText->GetText(), "");
    EXPECT_EQ(display.Panel(), block.GetComponent<Quillon::UI::UIPanel>());
}

} // namespace
