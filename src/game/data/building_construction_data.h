#pragma once

#include <string>
#include <vector>

#include "game/data/building_state.h"
#include "game/data/item_data.h"

namespace game {

// A building whose state has been set and that is not completed yet, with what has been
// delivered toward its construction.
struct BuildingConstructionData {
    std::string Key;
    std::vector<ItemData> CollectedItems;
    BuildingState State = BuildingState::None;
};

} // namespace game
