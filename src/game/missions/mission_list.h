#pragma once

#include <memory>
#include <vector>

#include "game/missions/mission_info.h"

namespace game {

// The missions in play order; design data that outlives the scene. Missions carry run-time state, so
// the list is handed out for change.
struct MissionList {
    std::vector<std::unique_ptr<MissionInfo>> Missions;
};

} // namespace game
