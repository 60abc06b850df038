/*
 * Hands the authored action to the current building world and lists that action's building among
 * the mission's needs.
 */
#include "game/missions/building_stop_point_command.h"

#include "game/buildings/i_building_world.h"

namespace game {

void BuildingStopPointCommand::Execute(MissionInfo& /*info*/) {
    if (IBuildingWorld* world = IBuildingWorld::Current()) {
        action.Execute(*world);
    }
}

void BuildingStopPointCommand::AddNeeds(MissionNeeds& needs) const { needs.BuildingKeys.push_back(action.buildingKey); }

} // namespace game
