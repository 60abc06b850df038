#pragma once

#include <string>

#include "game/data/item_data.h"

namespace game {

// What the worker of one building is carrying. Only Count is used; the kind is the building's.
struct WorkerData {
    // Qualified because the field takes the type's name.
    game::ItemData ItemData;
    std::string BuildKey;
};

} // namespace game
