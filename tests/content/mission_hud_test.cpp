/*
 * Runs the default game scene on a short, fixed mission list and checks what the player sees of
 * it: the mission panel, the completed panel with its hand, the closing thanks, the arrow and
 * creative mode. A test loads the scene through the fixture, acts through the bag, the town hall's
 * site or a tap, and then reads objects back by name. Changes reach the screen over frames, so the
 * fixture's loading and acting helpers step the game before returning, and the tests step it
 * themselves after tapping Continue.
 */
#include "content/mission_hud.h"

#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "content/content_folder.h"
#include "content/design_data_loader.h"
#include "content/game_scene.h"
#include "content/windows/game_scene_windows.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_registry.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/buildings/building_construction_controller.h"
#include "game/buildings/building_controller.h"
#include "game/camera/game_camera.h"
#include "game/guidance/arrow_3d.h"
#include "game/items/bag_controller.h"
#include "game/missions/building_mission_info.h"
#include "game/missions/fragile_object_mission.h"
#include "game/transfer/item_receiver.h"
#include "game/weapons/fragile_object.h"
#include "game/world/world_controller.h"

namespace {

using Quillon::UI::UIPanelState;
using window_look_test::Frame;
using window_look_test::PixelsPerUnit;
using window_look_test::Screen;

// Readable on a phone, and wide enough for a fingertip, in the reference screen's units.
constexpr float SmallestFont = 40.0f;
constexpr float SmallestButton = 130.0f;
// The wood brought by one delivery. It has to meet what FirstTownHall needs in the default
// content, or the second mission would not complete.
constexpr int TownHallWood = 5;

// The game scene of the default content with two missions: gather three wood, then build the town hall.
class MissionHud : public window_look_test::GameSceneWindows {
protected:
    // The creative setting is put in place before anything loads, and without creative mode it is
    // explicitly given no value. A failed ASSERT ends only this helper, not the test that called
    // it, so later failures in the same test may just follow from a failed load.
    void LoadWithMissions(bool creative = false) {
        creativeSetting.emplace("ISLEWRIGHT_CREATIVE", creative ? std::optional<std::string>("1") : std::nullopt);
        design = content::LoadGameContent(content::DefaultContentFolder()).Data;
        ASSERT_NE(design, nullptr);
        auto gather = std::make_unique<game::FragileObjectMission>();
        gather->TargetCount = 3;
        gather->MissionDescription = "Collect 3 wood";
        gather->MissionIcon = "wood";
        gather->ItemType = design->GetItemList().GetItem("Wood");
        gather->MapObjectType = design->FindMapObjectType("Tree");
        auto build = std::make_unique<game::BuildingMissionInfo>();
        build->MissionDescription = "Build the town hall";
        build->MissionIcon = "planks";
        build->BuildingKey = "FirstTownHall";
        // The default list is emptied before the scenes are registered and loaded, so the numbers
        // on the panel count from these two missions and the second Continue leads to the end.
        design->Missions().Missions.clear();
        design->Missions().Missions.push_back(std::move(gather));
        design->Missions().Missions.push_back(std::move(build));
        content::RegisterGameScenes(runtime.Scenes(), *design);
        ASSERT_TRUE(runtime.Scenes().LoadScene(content::GameSceneName));
        runtime.Service<engine::CanvasRegistry>().SetScreenSize(Screen);
        Steps(30);
    }

    [[nodiscard]] const std::string& TextOf(const std::string& name) {
        return Named(name).GetComponent<engine::Text>()->GetText();
    }
    [[nodiscard]] UIPanelState StateOf(const std::string& name) {
        return Named(name).GetComponent<Quillon::UI::UIPanel>()->State();
    }
    [[nodiscard]] bool Shown(const std::string& name) { return Named(name).ActiveInHierarchy(); }

    // The wood goes straight into the bag without a tree being cut, and the gather mission still
    // counts it: one wood turns 0/3 into 1/3, three complete the mission.
    void GiveWood(int count) {
        game::BagController::Instance()->IncreaseItem("Wood", count);
        Steps(30);
    }

    // The town hall's site gets all its wood at once.
    void BuildTownHall() {
        game::BuildingController* hall = game::WorldController::Instance()->FindBuilding("FirstTownHall");
        ASSERT_NE(hall, nullptr);
        ASSERT_NE(hall->Construction(), nullptr) << "the town hall stands ready to be built";
        auto& receiver = *hall->Construction()->GetGameObject().GetComponentInChildren<game::ItemReceiver>();
        const game::ItemType& wood = *design->GetItemList().GetItem("Wood");
        // Start and end make up one delivery and name the same item and count: five wood
        // announced, five arrived.
        receiver.OnReceiveStart(nullptr, wood, TownHallWood, nullptr);
        receiver.OnReceiveEnd(nullptr, wood, TownHallWood, nullptr);
        Steps(30);
    }

    // Takes the difference of two opposite world corners, so scaling by parents is included. The
    // result is a width and a height only while the object is not rotated.
    [[nodiscard]] static engine::Vector2 SizeOnScreen(const engine::GameObject& object) {
        std::array<engine::Vector3, 4> corners;
        object.GetComponent<engine::RectTransform>()->GetWorldCorners(corners);
        return {corners[2].x - corners[0].x, corners[2].y - corners[0].y};
    }

    void ExpectFingertipSized(const std::string& button) {
        const engine::Vector2 size = SizeOnScreen(Named(button));
        // The shorter side decides, so a wide but flat button fails. The limit is converted from
        // reference units to screen pixels, and 0.01 absorbs float rounding.
        EXPECT_GE(std::min(size.x, size.y), SmallestButton * PixelsPerUnit - 0.01f) << button;
    }

    // Every text below `root` is readable on the phone.
    void ExpectReadable(const std::string& root) {
        std::vector<engine::Text*> texts;
        Named(root).GetComponentsInChildren(texts);
        // Without this check a root that holds no text would pass, as the loop would have nothing
        // to test.
        EXPECT_FALSE(texts.empty()) << root;
        for (const engine::Text* text : texts) {
            // World width over local width gives the scale the text is drawn at. A text 400 wide
            // that covers 200 on screen has scale 0.5, so its font size of 60 counts as 30.
            const float scale = SizeOnScreen(text->GetGameObject()).x / text->GetRectTransform().GetRect().width;
            EXPECT_GE(static_cast<float>(text->FontSize()) * scale, SmallestFont * PixelsPerUnit - 0.01f)
                << "\"" << text->GetText() << "\" in " << root;
        }
    }

    [[nodiscard]] engine::Vector3 PositionOf(const std::string& name) { return Named(name).GetTransform().Position(); }
};

TEST_F(MissionHud, WithoutMissionsNothingIsMadeAndTheGameRuns) {
    LoadGame();
    Steps(60);
    // Looking up a name that is not in the scene throws, which is how the absence of the whole
    // canvas is checked.
    EXPECT_THROW((void)Named("Mission Canvas"), std::logic_error);
    EXPECT_EQ(game::MissionController::Instance(), nullptr);
}

TEST_F(MissionHud, ThePanelShowsTheNumberDescriptionIconAndProgress) {
    LoadWithMissions();
    EXPECT_EQ(StateOf("Mission Panel"), UIPanelState::Opened);
    EXPECT_EQ(TextOf("Mission Header"), "Mission 1");
    EXPECT_EQ(TextOf("Mission Description"), "Collect 3 wood");
    EXPECT_EQ(Named("Mission Icon").GetComponent<engine::Image>()->Sprite(), "wood");
    EXPECT_EQ(TextOf("Mission Progress Text"), "0/3");
    // The image is looked up once and read again after the wood arrives, so the HUD has to update
    // this same bar and not replace it.
    const engine::Image& bar = *Named("Mission Progress Bar").GetComponent<engine::Image>();
    EXPECT_FLOAT_EQ(bar.FillAmount(), 0.0f);
    EXPECT_FALSE(Shown("Tutorial Hand"));

    GiveWood(1);
    EXPECT_EQ(TextOf("Mission Progress Text"), "1/3");
    EXPECT_NEAR(bar.FillAmount(), 1.0f / 3.0f, 1e-4f);
    EXPECT_EQ(StateOf("Mission Completed Panel"), UIPanelState::Closed);
}

TEST_F(MissionHud, ThePanelIsOneFingertipButtonThatShowsTheTargetAndItsTextsAreReadable) {
    LoadWithMissions();
    ExpectFingertipSized("Mission Panel");
    ExpectReadable("Mission Panel");
    const game::GameCamera& camera = *game::GameCamera::Instance();
    EXPECT_FALSE(camera.IsFocused());
    // The tap lands on a text inside the panel, not on the panel itself, to show that its children
    // do not swallow the tap.
    Tap(Named("Mission Description"));
    EXPECT_TRUE(camera.IsFocused()) << "a tap anywhere on the panel flies the camera to the nearest tree";
}

TEST_F(MissionHud, ACompletedMissionShowsItsPanelWithTheHandOnContinueWhichBeginsTheNext) {
    LoadWithMissions();
    GiveWood(3);
    EXPECT_EQ(StateOf("Mission Completed Panel"), UIPanelState::Opened);
    EXPECT_EQ(TextOf("Mission Completed Text"), "Mission 1 completed");
    // Any state but Opened is accepted here; only the completed panel has to be open.
    EXPECT_NE(StateOf("Mission Panel"), UIPanelState::Opened);
    ExpectFingertipSized("Continue Button");
    ExpectReadable("Mission Completed Panel");
    ASSERT_TRUE(Shown("Tutorial Hand")) << "the first missions point the way on";
    const engine::Vector3 hand = PositionOf("Tutorial Hand");
    const engine::Vector3 point = PositionOf("Hand Point");
    EXPECT_NEAR(hand.x, point.x, 0.01f);
    EXPECT_NEAR(hand.y, point.y, 0.01f);

    Tap(Named("Continue Button"));
    Steps(30);
    EXPECT_EQ(StateOf("Mission Completed Panel"), UIPanelState::Closed);
    EXPECT_FALSE(Shown("Tutorial Hand"));
    EXPECT_EQ(StateOf("Mission Panel"), UIPanelState::Opened);
    EXPECT_EQ(TextOf("Mission Header"), "Mission 2");
    EXPECT_EQ(TextOf("Mission Description"), "Build the town hall");
    // The goal of 1 is the default, since the build mission is created without a TargetCount.
    EXPECT_EQ(TextOf("Mission Progress Text"), "0/1");
}

TEST_F(MissionHud, AfterTheLastMissionThePanelMakesWayForTheThanks) {
    LoadWithMissions();
    GiveWood(3);
    Tap(Named("Continue Button"));
    Steps(30);
    BuildTownHall();
    EXPECT_EQ(TextOf("Mission Completed Text"), "Mission 2 completed");
    EXPECT_FALSE(Shown("Mission Arrow"));
    // Completing the last mission is not enough: the thanks wait until Continue is tapped.
    EXPECT_EQ(StateOf("End Game Panel"), UIPanelState::Closed);

    Tap(Named("Continue Button"));
    Steps(30);
    EXPECT_EQ(StateOf("End Game Panel"), UIPanelState::Opened);
    EXPECT_EQ(TextOf("End Game Title"), "Thanks for playing!");
    EXPECT_FALSE(Shown("Mission Panel"));
    ExpectReadable("End Game Panel");
}

TEST_F(MissionHud, TheArrowFloatsOverWhatItIsShownAndBobs) {
    LoadWithMissions();
    engine::Transform& hall = game::WorldController::Instance()->FindBuilding("FirstTownHall")->GetTransform();
    game::Arrow3D::Instance()->Show(hall, 3.0f);
    ASSERT_TRUE(Shown("Mission Arrow"));
    EXPECT_NEAR(PositionOf("Mission Arrow").y, hall.Position().y + 3.0f, 1e-4f);
    // The arrow's root stays at the target's height plus 3 while the model below it moves, so the
    // bobbing is measured on the model, from this first reading and 90 more, one per frame.
    float lowest = PositionOf("Arrow Model").y;
    float highest = lowest;
    for (int frame = 0; frame < 90; ++frame) {
        Steps(1);
        lowest = std::min(lowest, PositionOf("Arrow Model").y);
        highest = std::max(highest, PositionOf("Arrow Model").y);
    }
    EXPECT_GT(lowest, hall.Position().y + 3.0f) << "its tip stays above the target";
    EXPECT_GT(highest - lowest, 0.3f) << "it bobs";
}

TEST_F(MissionHud, CreativeModeHidesThePanelAndShowsNoArrowHandOrFlight) {
    LoadWithMissions(true);
    game::Arrow3D::Instance()->Show(game::WorldController::Instance()->GetTransform(), 0.0f);
    EXPECT_FLOAT_EQ(Named("Mission Panel Group").GetComponent<engine::CanvasGroup>()->Alpha(), 0.0f);
    // The panel is invisible at alpha 0 but still in the scene, so the tap can be aimed at it and
    // must not move the camera.
    Tap(Named("Mission Panel"));
    EXPECT_FALSE(game::GameCamera::Instance()->IsFocused());
    EXPECT_FALSE(Shown("Mission Arrow"));
    // No Continue is tapped in this test, so mission 2 in the header shows that the list moved on
    // by itself within the helper's 30 steps.
    GiveWood(3);
    EXPECT_FALSE(Shown("Tutorial Hand"));
    EXPECT_EQ(StateOf("Mission Completed Panel"), UIPanelState::Closed) << "it closes by itself";
    EXPECT_EQ(TextOf("Mission Header"), "Mission 2");
}

} // namespace
