/*
 * Works out progress afresh on each call, as 0 or 1, from live player and world state. Beginning
 * the mission looks up the dock's stop point once; the reference kept there later gives the camera
 * its target.
 */
#include "game/missions/get_on_the_boat_mission.h"

#include "game/characters/character_controller.h"
#include "game/interaction/stop_point.h"
#include "game/missions/mission_targets.h"
#include "game/world/world_controller.h"

namespace game {

namespace {

constexpr float ArrowHeight = 3.0f;

} // namespace

void GetOnTheBoatMission::BeginMission() {
    // Cleared first, so a begin that finds no dock or stop point leaves no focus target from an
    // earlier one.
    stopPoint.Reset();
    const engine::GameObject* dock = MissionTargets::FindBuildingObject(dockKey);
    if (StopPoint* point = dock != nullptr ? MissionTargets::StopPointUnder(*dock) : nullptr) {
        stopPoint = point->SelfRef<StopPoint>();
        MissionTargets::ShowArrow(&point->GetGameObject(), ArrowHeight);
    }
}

void GetOnTheBoatMission::EndMission() { MissionTargets::HideArrow(); }

int GetOnTheBoatMission::GetCompletedCount(const MissionData& /*saved*/) {
    const CharacterController* player = CharacterController::Instance();
    const bool onBoat = player != nullptr && player->State() == CharacterState::Boat;
    WorldController* world = WorldController::Instance();
    // Index 0 does not count as elsewhere; index 1 completes the mission even with the player off
    // the boat.
    const bool elsewhere = world != nullptr && world->Data().CurrentIslandIndex > 0;
    return onBoat || elsewhere ? 1 : 0;
}

engine::Transform* GetOnTheBoatMission::GetFocusObject() const { return MissionTargets::TransformOf(stopPoint); }

void GetOnTheBoatMission::AddTargetNeeds(MissionNeeds& needs) const { needs.BuildingKeys.push_back(dockKey); }

} // namespace game
