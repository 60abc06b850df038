/*
 * Runs the mission controller inside a small scene and checks the saved record, the panels, the
 * arrow, the sounds and the analytics events. A test adds its missions, then launches with a saved
 * record and a callback that lays out buildings and tiles, then steps frames. The first mission
 * begins during the launch, so missions, the start index and the environment are set up
 * beforehand. From there a mission is checked for completion only while its panel is open, its
 * completed panel waits to be dismissed, and the next one then begins. Tests that launch several
 * times in a loop first drop the running scene, the store and the mission list.
 */
#include "game/missions/mission_controller.h"

#include <gtest/gtest.h>

#include "game/missions/building_mission_info.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "game/market/market_building.h"
#include "game/missions/building_stop_point_command.h"
#include "game/missions/mission_scene.h"
#include "game/missions/sell_item_mission.h"
#include "game/missions/unlock_tile_mission_info.h"
#include "support/test_support.h"

namespace {

using engine::AnalyticsEvent;
using engine::Vector3;
using Quillon::UI::UIPanelState;

// Levels in start events count from one while mission indexes count from zero, so the mission at
// index 0 is expected as Started(1).
AnalyticsEvent Started(int level) { return {AnalyticsEvent::Kind::LevelStarted, level}; }
// A completion is expected with 0 in the level slot whichever mission ended; only start events
// tell the missions apart.
AnalyticsEvent Completed() { return {AnalyticsEvent::Kind::LevelCompleted, 0}; }

// The index is stored as given, with no range check, so tests can also ask for one past the end of
// the list or a negative one.
game::GameData AtMission(int index, int completedCount = 0) {
    game::GameData record;
    record.WorldData.Mission = {index, completedCount};
    return record;
}

class MissionControllerTest : public ::testing::Test, protected missions_test::MissionScene {
protected:
    // Two missions, each to build its own hut; the first opens a tile and readies the second hut
    // when it is completed.
    void LaunchTwoHuts(game::GameData record = {}) {
        auto& first = AddMission<game::BuildingMissionInfo>();
        first.BuildingKey = "Hut";
        first.beginMissionSetReadyBuildings = {"Hut"};
        first.endMissionUnlockTiles = {"Isle/Meadow"};
        // The second mission has no begin list of its own. The mill becomes ready only because the
        // end of the first mission readies it, so until then its state is None.
        first.endMissionSetReadyBuildings = {"Mill"};
        auto& second = AddMission<game::BuildingMissionInfo>();
        second.BuildingKey = "Mill";
        Launch(std::move(record), [this] {
            AddBuilding("Hut", Vector3(20.0f, 0.0f, 0.0f));
            AddBuilding("Mill", Vector3(0.0f, 0.0f, 20.0f));
            // A tile is added by its bare name but looked up with the island in front, so this one
            // is reached as "Isle/Meadow".
            AddTile("Meadow", Vector3(5.0f, 0.0f, 5.0f));
        });
    }

    // The result is dereferenced at once, so the key must belong to a building that the layout
    // callback has added.
    [[nodiscard]] game::BuildingController& Building(const std::string& key) const {
        return *world->FindBuilding(key);
    }
    // Takes the full key with the island prefix. The world hands back a more general tile type,
    // and the cast gives access to the construction state.
    [[nodiscard]] game::TileController& Tile(const std::string& key) const {
        return *dynamic_cast<game::TileController*>(world->Tile(key));
    }
};

TEST_F(MissionControllerTest, TheSavedMissionBeginsAtStartUpWithItsSwitchesItsPanelASaveAndALevelStart) {
    // The default record stands for a fresh game, so the mission at index 0 is the one that
    // begins. No frame is stepped in this test: all that is checked below has happened within the
    // launch.
    LaunchTwoHuts();

    EXPECT_EQ(controller->CurrentMissionInfo(), missions.Missions[0].get());
    EXPECT_EQ(world->GetBuildingState("Hut"), game::BuildingState::Ready) << "readied at begin";
    EXPECT_EQ(world->GetBuildingState("Mill"), game::BuildingState::None);
    EXPECT_TRUE(MissionPanel().IsOpen());
    EXPECT_EQ(Text(display->headerText), "Mission 1");
    EXPECT_EQ(Text(display->descriptionText), "Goal 1");
    EXPECT_EQ(display->missionIcon->Sprite(), "icon 1");
    EXPECT_EQ(Text(display->proggressText), "0/1");
    // Looks at the raw stored text rather than the live record, which shows that the beginning of
    // the mission really wrote a save.
    EXPECT_NE(StoredText().find(R"("Mission":{"MissionIndex":0,"CompletedCount":0})"), std::string::npos)
        << StoredText();
    EXPECT_EQ(analytics->Events(), (std::vector<AnalyticsEvent>{Started(1)}));
    EXPECT_TRUE(ArrowShown()) << "over the hut's site";
}

TEST_F(MissionControllerTest, ProgressIsCountedOnlyOnceThePanelHasOpenedThenTheMissionCompletes) {
    LaunchTwoHuts();
    Finish(Building("Hut"));
    // The hut is finished, but one frame is too short for the panel to open, so the count must
    // still be 0. Counting here would change the progress text before the player can see it.
    Step();
    EXPECT_EQ(Saved().CompletedCount, 0) << "the panel is still opening";
    EXPECT_FALSE(controller->IsCompleted());

    // Stepping stops at the first frame in which the mission is complete, so the state checked
    // next is the panel's state in that very frame.
    ASSERT_TRUE(StepUntil([this] { return controller->IsCompleted(); }));
    EXPECT_EQ(MissionPanel().State(), UIPanelState::Opened) << "completed in the first frame it was open";
    EXPECT_EQ(Saved().CompletedCount, 1);
    EXPECT_EQ(Text(display->proggressText), "1/1");
    EXPECT_FLOAT_EQ(display->proggressbar->FillAmount(), 1.0f);
    // The panels swap one frame after completion: the mission panel starts to close while the
    // completed panel starts to open, and the end switches for the tile and the mill have been
    // applied by then.
    Step();
    EXPECT_EQ(MissionPanel().State(), UIPanelState::Closing);
    EXPECT_EQ(CompletedPanel().State(), UIPanelState::Opening);
    EXPECT_EQ(Text(completedDisplay->text), "Mission 1 completed");
    EXPECT_FALSE(ArrowShown());
    EXPECT_TRUE(HandShown()) << "the first mission's completed panel";
    EXPECT_TRUE(Tile("Isle/Meadow").IsConstructionState()) << "opened at the end";
    EXPECT_EQ(world->GetBuildingState("Mill"), game::BuildingState::Ready);
    EXPECT_EQ(analytics->Events(), (std::vector<AnalyticsEvent>{Started(1), Completed()}));
}

TEST_F(MissionControllerTest, DismissingTheCompletedPanelBeginsTheNextMissionAndSavesIt) {
    LaunchTwoHuts();
    Finish(Building("Hut"));
    ASSERT_TRUE(StepUntilOpened(CompletedPanel()));
    // Thirty more frames without input show that the open panel does not dismiss itself after a
    // short wait.
    Step(30);
    EXPECT_EQ(controller->CurrentMissionInfo(), missions.Missions[0].get()) << "waits for the player";
    EXPECT_TRUE(controller->IsCompleted());

    ASSERT_TRUE(Continue());
    EXPECT_EQ(controller->CurrentMissionInfo(), missions.Missions[1].get());
    EXPECT_EQ(Saved().MissionIndex, 1);
    // The finished mission left a count of 1. It has to return to 0 with the new index, or the
    // mill would start with the hut's progress.
    EXPECT_EQ(Saved().CompletedCount, 0);
    EXPECT_FALSE(controller->IsCompleted());
    EXPECT_FALSE(HandShown());
    EXPECT_EQ(Text(display->headerText), "Mission 2");
    EXPECT_EQ(Text(display->proggressText), "0/1");
    EXPECT_NE(StoredText().find(R"("MissionIndex":1,)"), std::string::npos);
    EXPECT_EQ(analytics->Events(), (std::vector<AnalyticsEvent>{Started(1), Completed(), Started(2)}));
}

TEST_F(MissionControllerTest, AMissionCompleteAtItsBeginCompletesInTheFirstFrameThePanelIsOpen) {
    game::GameData record;
    // The hut is already built in the saved world, so the goal is met before the mission begins.
    record.WorldData.CompletedBuildingList = {"Hut"};
    LaunchTwoHuts(std::move(record));
    EXPECT_FALSE(ArrowShown()) << "a finished building has no site to point at";

    // The state is read before each step, so the loop ends right after the frame in which the
    // panel opened. The check that the panel is still open stops the test if it closes, where the
    // loop would otherwise never end.
    while (MissionPanel().State() != UIPanelState::Opened) {
        ASSERT_FALSE(controller->IsCompleted()) << "checked only once the panel is open";
        ASSERT_TRUE(MissionPanel().IsOpen());
        Step();
    }
    // The panel finishes opening in its routines, after the controller's update of that frame.
    Step();
    EXPECT_TRUE(controller->IsCompleted());
    EXPECT_EQ(Saved().CompletedCount, 1);
}

TEST_F(MissionControllerTest, OnlyTheFirstThreeCompletedPanelsShowTheTutorialHand) {
    struct Case {
        int missionIndex;
        bool hand;
    };
    // Indexes 2 and 3 lie on either side of the limit: the third mission still shows the hand, the
    // fourth no longer does.
    for (const Case& tried : {Case{0, true}, Case{2, true}, Case{3, false}}) {
        SCOPED_TRACE(tried.missionIndex);
        // The old scene goes first because its controller points at missions that are destroyed
        // when the list is cleared. Wiping the store keeps the save of one case out of the next.
        runtime.reset();
        store.Store().DeleteAll();
        missions.Missions.clear();
        // The list must reach the index under test, so index 3 needs four missions. The earlier
        // ones are only there to fill the places before it.
        for (int i = 0; i <= tried.missionIndex; ++i) {
            AddMission<game::BuildingMissionInfo>().BuildingKey = "Hut";
        }
        game::GameData record = AtMission(tried.missionIndex);
        // With the hut already built, the mission completes at its first check and the completed
        // panel follows without any building work.
        record.WorldData.CompletedBuildingList = {"Hut"};
        Launch(std::move(record), [this] { AddBuilding("Hut", Vector3(0.0f)); });
        ASSERT_TRUE(StepUntilRunning());
        ASSERT_TRUE(controller->IsCompleted());
        EXPECT_EQ(HandShown(), tried.hand);
        EXPECT_EQ(Text(completedDisplay->text), "Mission " + std::to_string(tried.missionIndex + 1) + " completed");
    }
}

TEST_F(MissionControllerTest, PastTheLastMissionTheEndGamePanelOpensWithNoSaveAndNoAnalytics) {
    AddMission<game::BuildingMissionInfo>().BuildingKey = "Hut";
    // With a single mission, index 1 is one past the end, the state a save has once the whole list
    // is finished.
    Launch(AtMission(1), [this] { AddBuilding("Hut", Vector3(0.0f)); });

    EXPECT_EQ(controller->CurrentMissionInfo(), nullptr);
    EXPECT_FALSE(display->GetGameObject().ActiveSelf());
    EXPECT_TRUE(endGamePanel->IsOpen());
    EXPECT_EQ(StoredText(), "") << "nothing saved";
    EXPECT_TRUE(analytics->Events().empty());
    EXPECT_TRUE(StepUntilOpened(*endGamePanel));
    // Without a current mission there is no target to measure against, and the progress reads as
    // 0.
    EXPECT_FLOAT_EQ(controller->CurrentMissionProggress(), 0.0f);
}

TEST_F(MissionControllerTest, FinishingTheLastMissionLeadsToTheEndGamePanelWithoutSavingAgain) {
    AddMission<game::BuildingMissionInfo>().BuildingKey = "Hut";
    game::GameData record;
    record.WorldData.CompletedBuildingList = {"Hut"};
    Launch(std::move(record), [this] { AddBuilding("Hut", Vector3(0.0f)); });
    ASSERT_TRUE(StepUntilRunning());
    ASSERT_TRUE(controller->IsCompleted());
    // Taken after completion but before the panel is dismissed. Moving on changes the index in the
    // live record to 1, while the stored text must stay as it is here.
    const std::string savedAtBegin = StoredText();

    ASSERT_TRUE(Continue());
    Step();
    EXPECT_EQ(Saved().MissionIndex, 1);
    EXPECT_TRUE(endGamePanel->IsOpen());
    EXPECT_FALSE(display->GetGameObject().ActiveSelf());
    EXPECT_EQ(StoredText(), savedAtBegin);
    EXPECT_EQ(analytics->Events(), (std::vector<AnalyticsEvent>{Started(1), Completed()}));
}

TEST_F(MissionControllerTest, ARestartResumesTheSameMissionWithItsProgress) {
    auto& hut = AddMission<game::BuildingMissionInfo>();
    hut.BuildingKey = "Hut";
    auto& sale = AddMission<game::SellItemMission>(5);
    sale.BuildingKey = "Market";
    game::GameData record;
    // The hut is already built, so the first mission completes without work and the test can get
    // on to the sale, whose progress has more than one step.
    record.WorldData.CompletedBuildingList = {"Hut"};
    Launch(std::move(record), [this] {
        AddBuilding("Hut", Vector3(0.0f));
        engine::GameObject& market = AddBuilding("Market", Vector3(30.0f, 0.0f, 0.0f)).GetGameObject();
        // The receiver is added before the market, which needs a reference to it.
        market.AddComponent<game::ItemReceiver>();
        market.AddComponent<game::MarketBuilding>().itemReceiver =
            market.GetComponent<game::ItemReceiver>()->SelfRef<game::ItemReceiver>();
    });
    // The first call runs the hut mission to its completion. After the dismissal, the second call
    // waits until the sale mission's panel is open, because sales are counted into the record only
    // from then on.
    ASSERT_TRUE(StepUntilRunning());
    ASSERT_TRUE(Continue());
    ASSERT_TRUE(StepUntilRunning());
    ASSERT_EQ(controller->CurrentMissionInfo(), &sale);
    world->FindBuilding("Market")->GetGameObject().GetComponent<game::MarketBuilding>()->OnWindowSale(wood, 2, 0);
    Step();
    ASSERT_EQ(Saved().CompletedCount, 2);

    // Restarts in the middle of a mission, so both the index and the partial count of 2 out of 5
    // have to come back from the save.
    Relaunch();
    EXPECT_EQ(controller->CurrentMissionInfo(), &sale);
    EXPECT_EQ(Saved().MissionIndex, 1);
    EXPECT_EQ(Saved().CompletedCount, 2);
    EXPECT_EQ(Text(display->headerText), "Mission 2");
    EXPECT_EQ(Text(display->proggressText), "2/5");
    ASSERT_TRUE(StepUntilRunning());
    // One more unit on top of the restored 2 gives 3; a count that started afresh with the session
    // would give 1.
    world->FindBuilding("Market")->GetGameObject().GetComponent<game::MarketBuilding>()->OnWindowSale(wood, 1, 0);
    Step();
    EXPECT_EQ(Saved().CompletedCount, 3) << "counting goes on from the saved progress";
}

TEST_F(MissionControllerTest, BeginAndEndCommandsRunWithTheMission) {
    auto& mission = AddMission<game::UnlockTileMissionInfo>();
    mission.tileKey = "Isle/Meadow";
    // The goal tile is opened at the beginning so that it can be finished later in the test.
    mission.beginMissionUnlockTiles = {"Isle/Meadow"};
    auto hide = std::make_unique<game::BuildingStopPointCommand>();
    hide->action = {.buildingKey = "Hut", .value = false};
    // The mission takes ownership of the command, and the local pointer is empty after the move.
    mission.BeginCommands.push_back(std::move(hide));
    auto show = std::make_unique<game::BuildingStopPointCommand>();
    show->action = {.buildingKey = "Hut", .value = true};
    mission.EndCommands.push_back(std::move(show));
    mission.beginMissionSetReadyBuildings = {"Hut"};
    Launch({}, [this] {
        AddBuilding("Hut", Vector3(0.0f));
        AddTile("Meadow", Vector3(3.0f, 0.0f, 0.0f));
    });
    // The argument makes the search include inactive objects. The begin command has already hidden
    // the stop point, so a search among active ones would not find it.
    game::StopPoint* hutPoint = Building("Hut").GetGameObject().GetComponentInChildren<game::StopPoint>(true);
    ASSERT_NE(hutPoint, nullptr);
    // No frame has been stepped yet, so the begin command must have run during the launch.
    EXPECT_FALSE(hutPoint->GetGameObject().ActiveSelf());

    ASSERT_TRUE(StepUntilRunning());
    Finish(Tile("Isle/Meadow"));
    Step();
    ASSERT_TRUE(controller->IsCompleted());
    EXPECT_TRUE(hutPoint->GetGameObject().ActiveSelf());
}

TEST_F(MissionControllerTest, MissingTilesAndBuildingsAreLoggedAndTheMissionStillRuns) {
    // Capturing has to start before the launch, since the failed lookups are logged while the
    // mission begins.
    test_support::LogCapture log;
    auto& mission = AddMission<game::BuildingMissionInfo>();
    mission.BuildingKey = "Nowhere";
    mission.beginMissionUnlockTiles = {"Isle/Gone"};
    // No layout is given, so neither the building nor the tile named by the mission exists.
    Launch({});
    ASSERT_TRUE(StepUntilRunning());

    EXPECT_TRUE(log.Has(engine::LogLevel::Error, {"Nowhere"}));
    EXPECT_TRUE(log.Has(engine::LogLevel::Error, {"Isle/Gone"}));
    EXPECT_EQ(controller->CurrentMissionInfo(), &mission);
    EXPECT_FALSE(controller->IsCompleted());
    EXPECT_EQ(MissionPanel().State(), UIPanelState::Opened);
}

TEST_F(MissionControllerTest, TheDevelopmentStartIndexMovesAheadOnlyWhereDevelopmentSettingsAllowIt) {
    for (const bool allowed : {false, true}) {
        SCOPED_TRACE(allowed);
        // The setting lasts for one pass of the loop and must be in place before the launch, which
        // picks the starting mission.
        test_support::ScopedEnv development("ISLEWRIGHT_CREATIVE", allowed ? std::optional<std::string>("1")
                                                                           : std::nullopt);
        runtime.reset();
        store.Store().DeleteAll();
        missions.Missions.clear();
        for (const char* key : {"Hut", "Mill", "Dock"}) {
            AddMission<game::BuildingMissionInfo>().BuildingKey = key;
        }
        // Two is ahead of the saved index 1. When the jump is allowed, the saved count of 1
        // belongs to the mission left behind and drops to 0; otherwise both saved values stay.
        startMissionIndex = 2;
        // The layout has no mill or dock. A mission whose building is missing still begins, and
        // this test reads only the saved index and count.
        Launch(AtMission(1, 1), [this] { AddBuilding("Hut", Vector3(0.0f)); });
        EXPECT_EQ(Saved().MissionIndex, allowed ? 2 : 1);
        EXPECT_EQ(Saved().CompletedCount, allowed ? 0 : 1);
    }
}

TEST_F(MissionControllerTest, ANegativeSavedIndexStartsAtTheFirstMissionAndAMissingEntryIsSkipped) {
    test_support::LogCapture log;
    missions.Missions.push_back(nullptr);
    AddMission<game::BuildingMissionInfo>().BuildingKey = "Hut";
    // The index -3 is raised to 0, the entry there is null and is skipped, and so the mission at
    // index 1 begins. The saved count of 7 is not carried over to it.
    Launch(AtMission(-3, 7), [this] { AddBuilding("Hut", Vector3(0.0f)); });

    EXPECT_EQ(controller->CurrentMissionInfo(), missions.Missions[1].get());
    EXPECT_EQ(Saved().MissionIndex, 1);
    EXPECT_EQ(Saved().CompletedCount, 0);
    EXPECT_EQ(Text(display->headerText), "Mission 2");
    EXPECT_TRUE(log.Has(engine::LogLevel::Warning, {"-3"}));
    // The message counts missions from one, so "mission 1" is the null entry at index 0.
    EXPECT_TRUE(log.Has(engine::LogLevel::Error, {"mission 1 is missing"}));
}

TEST_F(MissionControllerTest, TheCompletionSoundPlaysUnlessTheMissionSilencesItAndTheRewardSoundWithTheNext) {
    auto clip = std::make_shared<const engine::AudioClip>("chime", std::vector<float>(4410, 0.1f));
    for (const bool silenced : {false, true}) {
        SCOPED_TRACE(silenced);
        runtime.reset();
        store.Store().DeleteAll();
        missions.Missions.clear();
        AddMission<game::BuildingMissionInfo>().BuildingKey = "Hut";
        missions.Missions.back()->disableCompletedSound = silenced;
        AddMission<game::BuildingMissionInfo>().BuildingKey = "Mill";
        game::GameData record;
        record.WorldData.CompletedBuildingList = {"Hut"};
        engine::AudioSource* completedSound = nullptr;
        engine::AudioSource* rewardSound = nullptr;
        Launch(std::move(record), [&] {
            AddBuilding("Hut", Vector3(0.0f));
            AddBuilding("Mill", Vector3(0.0f));
            // Both sources sit on the same object, so a lookup by type could not tell them apart.
            // The references returned here are kept in variables outside the callback.
            completedSound = &worldRoot->AddComponent<engine::AudioSource>();
            rewardSound = &worldRoot->AddComponent<engine::AudioSource>();
        });
        completedSound->SetClip(clip);
        rewardSound->SetClip(clip);
        // The sounds are connected after the launch but before any frame is stepped. That is early
        // enough, because the mission can complete only once its panel is open.
        controller->completedSound = completedSound->SelfRef<engine::AudioSource>();
        controller->getRewardSound = rewardSound->SelfRef<engine::AudioSource>();
        ASSERT_TRUE(StepUntilRunning());
        ASSERT_TRUE(controller->IsCompleted());
        EXPECT_EQ(completedSound->IsPlaying(), !silenced);
        // The reward sound belongs to the step to the next mission, so it must still be silent at
        // completion.
        EXPECT_FALSE(rewardSound->IsPlaying());
        completedSound->Stop();
        ASSERT_TRUE(Continue());
        EXPECT_TRUE(rewardSound->IsPlaying());
    }
}

} // namespace
