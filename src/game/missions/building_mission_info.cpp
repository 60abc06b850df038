/*
 * Ties a mission to one building, looked up by key at the start and asked for its state at each
 * progress check. The arrow is shown only if the building has a construction part.
 */
#include "game/missions/building_mission_info.h"

#include "game/buildings/building_construction_controller.h"
#include "game/buildings/building_controller.h"
#include "game/missions/mission_targets.h"

namespace game {

void BuildingMissionInfo::BeginMission() {
    BuildingController* found = MissionTargets::FindBuilding(BuildingKey);
    building = MissionTargets::RefTo(found);
    if (const BuildingConstructionController* site = found != nullptr ? found->Construction() : nullptr) {
        MissionTargets::ShowArrow(MissionTargets::Point(site->Points(), 0), 0.0f);
    }
}

void BuildingMissionInfo::EndMission() { MissionTargets::HideArrow(); }

// Reads the building's present state and not the save, so one already finished when the mission
// begins counts as 1 at once. A building that was not found or is gone gives 0.
int BuildingMissionInfo::GetCompletedCount(const MissionData& /*saved*/) {
    const BuildingController* live = building.Get();
    return live != nullptr && live->IsCompleted() ? 1 : 0;
}

engine::Transform* BuildingMissionInfo::GetFocusObject() const { return MissionTargets::TransformOf(building); }

void BuildingMissionInfo::AddTargetNeeds(MissionNeeds& needs) const { needs.BuildingKeys.push_back(BuildingKey); }

} // namespace game
