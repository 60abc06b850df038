#pragma once

#include "game/missions/mission_needs.h"

namespace game {

class MissionInfo;

// An authored action a mission runs when it begins or when it is completed.
class MissionCommand {
public:
    virtual ~MissionCommand() = default;

    virtual void Execute(MissionInfo& info) = 0;
    // Adds what the action refers to.
    virtual void AddNeeds(MissionNeeds& needs) const = 0;
};

} // namespace game
