/*
 * Drives one mission at a time through a cycle: the world's start event leads to Init, which
 * settles the saved index and begins that mission. Each frame then polls the mission for its count
 * and stores it in the world's record until the target is reached. Completion ends the mission and
 * runs its end switches, but the index stays put until NextMission advances it and begins the
 * following one. The isCompleted flag holds the polling still in between.
 */
#include "game/missions/mission_controller.h"

#include <algorithm>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/platform/analytics.h"
#include "game/buildings/building_controller.h"
#include "game/camera/game_camera.h"
#include "game/characters/character_controller.h"
#include "game/data/game_data_controller.h"
#include "game/guidance/tutorial_hand.h"
#include "game/missions/mission_targets.h"
#include "game/screens/missions/mission_completed_display.h"
#include "game/screens/missions/mission_display.h"
#include "game/services/development_settings.h"
#include "game/services/game_controller.h"
#include "game/tiles/tile_controller.h"
#include "game/world/world_controller.h"

namespace game {

namespace {

// The tiles, buildings and commands a mission switches when it begins or ends, in this order.
void RunSwitches(MissionInfo& mission, const std::vector<std::string>& unlockTiles,
                 const std::vector<std::string>& readyBuildings, const std::vector<std::string>& notReadyBuildings,
                 const std::vector<std::unique_ptr<MissionCommand>>& commands) {
    // Keys with no match are logged by the lookup and skipped, so the remaining switches still
    // run.
    for (const std::string& key : unlockTiles) {
        if (TileController* tile = MissionTargets::FindTile(key)) {
            tile->SetConstructionState();
        }
    }
    for (const std::string& key : readyBuildings) {
        if (BuildingController* building = MissionTargets::FindBuilding(key)) {
            building->SetReady();
        }
    }
    // Runs after the ready loop, so a building named in both lists ends up not ready.
    for (const std::string& key : notReadyBuildings) {
        if (BuildingController* building = MissionTargets::FindBuilding(key)) {
            building->SetNotReady();
        }
    }
    // Commands come last and so act on tiles and buildings that are already switched. Empty
    // entries are skipped.
    for (const std::unique_ptr<MissionCommand>& command : commands) {
        if (command) {
            command->Execute(mission);
        }
    }
}

void Play(const engine::Ref<engine::AudioSource>& sound) {
    if (engine::AudioSource* source = sound.Get()) {
        source->Play();
    }
}

[[nodiscard]] bool IsTutorialMission(int missionIndex) {
    return missionIndex <= MissionController::LastTutorialMissionIndex;
}

} // namespace

void MissionController::Awake() {
    instance = SelfRef<MissionController>();
    WorldController* world = WorldController::Instance();
    if (world == nullptr) {
        engine::Log::Warning("missions: no world controller in the scene; no mission begins");
        return;
    }
    // The world listened to is remembered, so OnDestroy takes the listener off that same world.
    // The listener captures this controller and must not outlive it.
    listenedWorld = world->SelfRef<WorldController>();
    startListener = world->OnStartMissions().AddListener([this] { Init(); });
}

void MissionController::OnDestroy() {
    if (WorldController* world = listenedWorld.Get()) {
        world->OnStartMissions().RemoveListener(startListener);
    }
}

// Returns a reference, so callers' changes land directly in the world's record. Without a world
// they go to a member of this controller instead, and callers need no null check.
MissionData& MissionController::CurrentMissionData() {
    WorldController* world = WorldController::Instance();
    return world != nullptr ? world->Data().Mission : detachedData;
}

float MissionController::CurrentMissionProggress() {
    if (currentMissionInfo == nullptr) {
        return 0.0f;
    }
    const int target = currentMissionInfo->GetTargetCount();
    // A target of zero or less counts as reached, which also avoids dividing by zero. Otherwise 3
    // of 4 gives 0.75, and 5 of 4 is clamped to 1.
    if (target <= 0) {
        return 1.0f;
    }
    const float share = static_cast<float>(CurrentMissionData().CompletedCount) / static_cast<float>(target);
    return std::clamp(share, 0.0f, 1.0f);
}

void MissionController::Init() {
    MissionData& data = CurrentMissionData();
    // A negative index cast to std::size_t would become huge and look like the end of the list,
    // opening the end game panel.
    if (data.MissionIndex < 0) {
        engine::Log::Warning("missions: saved mission index " + std::to_string(data.MissionIndex) +
                             " is negative; starting from the first mission");
        data.MissionIndex = 0;
        data.CompletedCount = 0;
    }
    const bool development = DevelopmentSettings::CreativeModeAllowed();
    // Moves progress forward but never back: with a start index of 5, a saved 2 becomes 5 with its
    // count cleared, while a saved 7 stays as it is.
    if (development && startMissionIndex > 0 && data.MissionIndex < startMissionIndex) {
        // The saved progress was toward another mission.
        data.MissionIndex = startMissionIndex;
        data.CompletedCount = 0;
    }
    BeginMission();
    // Walking is measured from where the player stands now; otherwise the first step would add the
    // whole distance from the origin.
    if (const CharacterController* player = CharacterController::Instance()) {
        tempPlayerPos = player->GetTransform().Position();
    }
}

void MissionController::BeginMission() {
    isFocusedMissionTarget = false;
    MissionData& data = CurrentMissionData();
    const std::size_t count = missionList != nullptr ? missionList->Missions.size() : 0;
    // Reads the record on every call, so the loop below sees each increment.
    const auto index = [&data] { return static_cast<std::size_t>(data.MissionIndex); };
    // A missing entry is an authoring fault; the list goes on after it.
    while (index() < count && !missionList->Missions[index()]) {
        engine::Log::Error("missions: mission " + std::to_string(data.MissionIndex + 1) + " is missing; skipped");
        ++data.MissionIndex;
        data.CompletedCount = 0;
    }
    MissionDisplay* display = missionDisplay.Get();
    // Reached past the last entry, and also with no list or an empty one, where the count is 0.
    // The current mission is not set here.
    if (index() >= count) {
        if (display != nullptr) {
            display->GetGameObject().SetActive(false);
        }
        if (Quillon::UI::UIPanel* endGame = endGamePanel.Get()) {
            endGame->Open();
        }
        return;
    }
    MissionInfo& mission = *missionList->Missions[index()];
    currentMissionInfo = &mission;
    // The switches run before the mission looks for its targets: a tile may have no stop point for
    // the arrow until it is in its construction state.
    RunSwitches(mission, mission.beginMissionUnlockTiles, mission.beginMissionSetReadyBuildings,
                mission.beginMissionSetNotReadyBuildings, mission.BeginCommands);
    mission.BeginMission();
    if (display != nullptr) {
        if (Quillon::UI::UIPanel* panel = display->Panel()) {
            panel->Open();
        }
        display->Init();
    }
    // Saved only now, when skipped entries and a moved start have settled the index.
    if (GameDataController* owner = GameDataController::Instance()) {
        (void)owner->Save();
    }
    // Reported counting from one, so index 0 is sent as 1. A resumed mission is reported again,
    // since it passes through here too.
    engine::Analytics::Current().LevelStarted(CurrentMissionData().MissionIndex + 1);
}

void MissionController::Update() {
    // The current mission stays set after completion, so without the isCompleted check it would
    // complete again on each frame until NextMission.
    if (currentMissionInfo != nullptr && !isCompleted && IsMissionPanelOpened()) {
        UpdateMission(*currentMissionInfo);
    }
    if (!isFocusedMissionTarget && !isCompleted && playerMoveDistance > FocusWalkDistance) {
        FocusCurrentMission(false);
    }
    // Counted after the focus check, so a step taken in this frame can trigger the flight in the
    // next one at the earliest.
    CountPlayerWalk();
}

void MissionController::UpdateMission(MissionInfo& mission) {
    MissionData& data = CurrentMissionData();
    const int completed = mission.GetCompletedCount(data);
    // The display is refreshed only when the count has changed, not on every frame.
    if (completed != data.CompletedCount) {
        data.CompletedCount = completed;
        if (MissionDisplay* display = missionDisplay.Get()) {
            display->UpdateUI();
        }
    }
    // The mission's own per-frame update runs only below full progress. A count it changes there
    // is picked up by GetCompletedCount on the next checked frame.
    if (CurrentMissionProggress() < 1.0f) {
        mission.UpdateMission();
        return;
    }
    // Set before OnCompleted, so end commands that ask this controller already see the mission as
    // completed.
    isCompleted = true;
    isFocusedMissionTarget = true;
    OnCompleted(mission);
}

void MissionController::OnCompleted(MissionInfo& mission) {
    if (MissionDisplay* display = missionDisplay.Get()) {
        if (Quillon::UI::UIPanel* panel = display->Panel()) {
            panel->Close();
        }
    }
    // Still the index of the mission just completed, as only NextMission moves it on.
    const int missionIndex = CurrentMissionData().MissionIndex;
    if (MissionCompletedDisplay* completedDisplay = missionCompletedDisplay.Get()) {
        if (Quillon::UI::UIPanel* panel = completedDisplay->Panel()) {
            panel->Open();
        }
        TutorialHand* hand = TutorialHand::Instance();
        engine::RectTransform* handPoint = completedDisplay->HandPoint.Get();
        // Indices 0 to 2 show the hand; index 3 does not.
        if (IsTutorialMission(missionIndex) && hand != nullptr && handPoint != nullptr) {
            hand->Show(*handPoint, engine::Vector2(0.0f));
        }
        completedDisplay->UpdateUI();
    }
    // The mission ends before its end switches run, so its listeners and arrow are gone by the
    // time buildings and tiles change.
    mission.EndMission();
    if (!mission.disableCompletedSound) {
        Play(completedSound);
    }
    RunSwitches(mission, mission.endMissionUnlockTiles, mission.endMissionSetReadyBuildings,
                mission.endMissionSetNotReadyBuildings, mission.EndCommands);
    engine::Analytics::Current().LevelCompleted();
}

void MissionController::NextMission() {
    MissionData& data = CurrentMissionData();
    // Checked before the index moves, so the hand shown for index 2 is still hidden on the way to
    // index 3.
    if (IsTutorialMission(data.MissionIndex)) {
        if (TutorialHand* hand = TutorialHand::Instance()) {
            hand->Hide();
        }
    }
    data.MissionIndex += 1;
    data.CompletedCount = 0;
    // Cleared before BeginMission, which leaves it untouched at the end of the list. It then stays
    // null and Update has no mission to poll.
    currentMissionInfo = nullptr;
    isCompleted = false;
    Play(getRewardSound);
    BeginMission();
    // The next mission's automatic flight has to wait for a fresh walk.
    playerMoveDistance = 0.0f;
}

void MissionController::FocusCurrentMission(bool isDisplayClick) {
    const CharacterController* player = CharacterController::Instance();
    if (player == nullptr || player->State() != CharacterState::Free || currentMissionInfo == nullptr ||
        GameController::InCreativeMode()) {
        return;
    }
    // The early return above leaves the flag alone, so an automatic flight refused while the
    // player is not free is tried again on later frames. Past this point the flight is spent, even
    // if the target is missing or too near.
    isFocusedMissionTarget = true;
    engine::Transform* target = currentMissionInfo->GetFocusObject();
    if (target == nullptr) {
        return;
    }
    // At a distance of 9 the automatic flight is skipped, at exactly 10 it goes ahead; a tap
    // ignores the distance.
    if (!isDisplayClick && engine::Distance(player->GetTransform().Position(), target->Position()) < FocusMinDistance) {
        return;
    }
    if (GameCamera* camera = GameCamera::Instance()) {
        camera->FocusTarget(*target, FocusSpeed);
    }
}

void MissionController::CountPlayerWalk() {
    const CharacterController* player = CharacterController::Instance();
    if (player == nullptr || !player->IsMove()) {
        return;
    }
    const engine::Vector3 position = player->GetTransform().Position();
    // Adds up the path and not the distance from the start: 0.6 out and 0.6 back make 1.2, enough
    // for the automatic flight.
    playerMoveDistance += engine::Distance(tempPlayerPos, position);
    tempPlayerPos = position;
}

// Only the fully opened state counts. A missing display or panel reads as not opened, and then no
// progress is checked and no mission completes.
bool MissionController::IsMissionPanelOpened() const {
    const MissionDisplay* display = missionDisplay.Get();
    const Quillon::UI::UIPanel* panel = display != nullptr ? display->Panel() : nullptr;
    return panel != nullptr && panel->State() == Quillon::UI::UIPanelState::Opened;
}

} // namespace game
