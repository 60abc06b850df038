#pragma once

#include "game/missions/building_flight_count_mission.h"

namespace game {

// Deliver input to a factory: every unit flown toward it counts, and so does the input it already
// holds when the mission begins.
class FactoryInItemMission final : public BuildingFlightCountMission {
public:
    void BeginMission() override;
};

} // namespace game
