#pragma once

#include <string>
#include <vector>

#include "game/design/level_requirement_info.h"

namespace game {

// The level table of an upgradeable value, level 0 first.
struct LevelRequirementList {
    // The asset's own name: upgradeable values refer to their table by it in design data.
    std::string Name;
    std::vector<LevelRequirementInfo> Levels;
};

} // namespace game
