/*
 * Holds the building and the flight count for missions that track deliveries. A mission's
 * BeginMission calls FindTarget first and feeds the counter afterwards, because FindTarget throws
 * away the pending sum.
 */
#include "game/missions/building_flight_count_mission.h"

#include "game/buildings/building_controller.h"
#include "game/missions/mission_targets.h"

namespace game {

void BuildingFlightCountMission::EndMission() {
    counter.Stop();
    MissionTargets::HideArrow();
}

// Taking empties the counter, so the caller has to store the result. With 3 saved and 2 pending
// this returns 5; if that is not saved, the next call returns 3 again.
int BuildingFlightCountMission::GetCompletedCount(const MissionData& saved) {
    return saved.CompletedCount + counter.Take();
}

engine::Transform* BuildingFlightCountMission::GetFocusObject() const { return MissionTargets::TransformOf(building); }

void BuildingFlightCountMission::AddTargetNeeds(MissionNeeds& needs) const {
    needs.BuildingKeys.push_back(BuildingKey);
}

BuildingController* BuildingFlightCountMission::FindTarget() {
    counter.Stop();
    (void)counter.Take();
    BuildingController* found = MissionTargets::FindBuilding(BuildingKey);
    building = MissionTargets::RefTo(found);
    return found;
}

} // namespace game
