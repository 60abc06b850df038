#pragma once

#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/math/vector.h"
#include "framework/ui/ui_panel.h"
#include "game/data/mission_data.h"
#include "game/missions/mission_list.h"

namespace game {

class MissionCompletedDisplay;
class MissionDisplay;
class WorldController;

// Runs the ordered missions: begins the saved one once the world has been restored, counts its
// progress while its panel is open, announces its completion, and begins the next one once the
// completed panel has been dismissed. The record is saved at every begin, so a restart resumes the
// same mission with its progress. Each mission flies the camera to its target once by itself, when
// the player has walked a little and the target is far; a tap on the mission panel flies there at
// any distance.
class MissionController : public engine::Behaviour {
public:
    static constexpr float FocusSpeed = 40.0f;
    // The automatic flight waits until the player has walked this far since the mission began.
    static constexpr float FocusWalkDistance = 1.0f;
    // Targets nearer than this are in view already: the automatic flight skips them.
    static constexpr float FocusMinDistance = 10.0f;
    // The missions whose completed panel shows the tutorial hand: the first three.
    static constexpr int LastTutorialMissionIndex = 2;

    // The live controller, or null.
    [[nodiscard]] static MissionController* Instance() { return instance.Get(); }

    // Set in the scene. `startMissionIndex` moves a development start ahead (only where development
    // settings allow it, as creative mode).
    int startMissionIndex = 0;
    engine::Ref<MissionDisplay> missionDisplay;
    engine::Ref<MissionCompletedDisplay> missionCompletedDisplay;
    // Design data that outlives the scene.
    MissionList* missionList = nullptr;
    engine::Ref<engine::AudioSource> completedSound;
    engine::Ref<engine::AudioSource> getRewardSound;
    engine::Ref<Quillon::UI::UIPanel> endGamePanel;

    // The saved mission record of the world; a detached one without a world.
    [[nodiscard]] MissionData& CurrentMissionData();
    // The running mission, or null between missions and after the last.
    [[nodiscard]] MissionInfo* CurrentMissionInfo() const { return currentMissionInfo; }
    // Completed count over target count, within 0 to 1; 0 without a mission.
    [[nodiscard]] float CurrentMissionProggress();
    [[nodiscard]] bool IsCompleted() const { return isCompleted; }
    // Whether this mission's automatic camera flight has been used up.
    [[nodiscard]] bool IsFocusedMissionTarget() const { return isFocusedMissionTarget; }
    [[nodiscard]] float PlayerMoveDistance() const { return playerMoveDistance; }

    // Begins the saved mission. Called when the world raises its start of the missions.
    void Init();
    // Begins the mission after the completed one; called when the completed panel has closed.
    void NextMission();
    // Flies the camera to the mission's target: from a panel tap at any distance, by itself only to a
    // target at least FocusMinDistance away. Never while the player rides a boat, between missions
    // or in creative mode.
    void FocusCurrentMission(bool isDisplayClick);
    // Gives the mission its automatic flight back.
    void ResetFocusedMissionTarget() { isFocusedMissionTarget = false; }

protected:
    void Awake() override;
    void OnDestroy() override;
    void Update() override;

private:
    void BeginMission();
    // The progress check of a frame; completes the mission when it reaches its target.
    void UpdateMission(MissionInfo& mission);
    void OnCompleted(MissionInfo& mission);
    void CountPlayerWalk();
    [[nodiscard]] bool IsMissionPanelOpened() const;

    static inline engine::Ref<MissionController> instance;

    MissionInfo* currentMissionInfo = nullptr;
    bool isCompleted = false;
    bool isFocusedMissionTarget = false;
    engine::Vector3 tempPlayerPos{0.0f};
    float playerMoveDistance = 0.0f;
    engine::Ref<WorldController> listenedWorld;
    engine::Event<>::ListenerId startListener = 0;
    MissionData detachedData;
};

} // namespace game
