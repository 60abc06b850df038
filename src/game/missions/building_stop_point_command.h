#pragma once

#include "game/buildings/building_stop_point_set_active.h"
#include "game/missions/mission_command.h"

namespace game {

// Shows or hides a building's stop point, for missions that open or close a building's spot.
class BuildingStopPointCommand final : public MissionCommand {
public:
    // Authored.
    BuildingStopPointSetActive action;

    // Through the current building world; without one nothing changes.
    void Execute(MissionInfo& info) override;
    void AddNeeds(MissionNeeds& needs) const override;
};

} // namespace game
