#pragma once

#include "game/items/character_bag_controller.h"

namespace game {

// When a worker harvests and when it unloads, in whole counts. A bag with no capacity can carry
// nothing, so its worker neither harvests nor, while it holds nothing, walks off to unload.

// Room for one more item: the worker goes on harvesting.
[[nodiscard]] inline bool HasRoom(const CharacterBagController& bag) { return bag.GetBagCount() < bag.GetCapacity(); }

// Nothing more fits and something is held: the worker goes to unload.
[[nodiscard]] inline bool IsFull(const CharacterBagController& bag) { return bag.GetBagCount() > 0 && !HasRoom(bag); }

} // namespace game
