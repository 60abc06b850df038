#pragma once

#include <string>
#include <vector>

#include "game/data/item_data.h"

namespace game {

// A tile opened for construction and not completed yet, with what has been delivered to it.
struct TileConstructionData {
    std::string Key;
    std::vector<ItemData> CollectedItems;
};

} // namespace game
