#pragma once

#include <vector>

#include "game/data/bag_data.h"
#include "game/data/upgradable_value_data.h"
#include "game/data/world_data.h"

namespace game {

// Everything the player has achieved: the one saved record.
struct GameData {
    BagData Bag;
    std::vector<UpgradableValueData> UpgradableValues;
    // Qualified because the field takes the type's name.
    game::WorldData WorldData;
};

} // namespace game
