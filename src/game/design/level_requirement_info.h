#pragma once

#include <cstdint>

#include "game/design/item_type.h"

namespace game {

// One level of an upgradeable value: the value held at this level and the price of the next one.
// The last level's price is never charged, so design data may leave it empty (no item, count 0).
struct LevelRequirementInfo {
    float Value = 0.0f;
    const ItemType* RequiredItemType = nullptr;
    std::int32_t RequiredItemCount = 0;
};

} // namespace game
