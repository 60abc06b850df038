#pragma once

#include "content/island_design.h"
#include "engine/core/game_object.h"

namespace content {

// Half the side of a building's square footprint, which walkers keep out of (they keep their own
// radius from it too); points for characters stand clear of it.
inline constexpr float BuildingFootprintHalf = 0.8f;

// What a finished town hall, factory, generator, storage or market does and shows, added to the building's
// `root` (where its BuildingController is) with its points, boards, pile and effects under
// `finished`, so they appear when the building is done. Other kinds get nothing.
void AddEconomy(engine::GameObject& root, engine::GameObject& finished, const BuildingDesign& design);

// The kind of map object every storage is, by which the workers of huts find them.
[[nodiscard]] const game::MapObjectType& StorageMapObjectType();

} // namespace content
