#pragma once

#include <string_view>

#include "engine/core/game_object.h"
#include "engine/math/vector.h"

namespace game {
class PartController;
} // namespace game

namespace content {

// A pile of `count` items of the look `itemObject` at `localPosition` under `parent`, laid in rows of
// three, row upon row: the parts a building shows one per unit it holds, each popping in and out.
game::PartController& BuildItemPile(engine::GameObject& parent, std::string_view itemObject,
                                    const engine::Vector3& localPosition, int count);

} // namespace content
