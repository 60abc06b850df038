#pragma once

#include <string>

#include "game/data/item_data.h"

namespace game {

// What one storage building holds. Only Count is used; the kind is the building's.
struct StorageData {
    // Qualified because the field takes the type's name.
    game::ItemData ItemData;
    std::string BuildKey;
};

} // namespace game
