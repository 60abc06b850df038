#pragma once

#include "game/missions/building_flight_count_mission.h"

namespace game {

// Take a factory's output: every unit of its output item flown to the player counts, wherever it
// comes from.
class FactoryOutItemMission final : public BuildingFlightCountMission {
public:
    void BeginMission() override;
};

} // namespace game
