#pragma once

#include "content/island_design.h"
#include "engine/core/game_object.h"

namespace game {
class TileController;
} // namespace game

namespace content {

// One tile of an island under `island`, named "Tile q,r" so that its key is the island's name, "/" and
// that name. Its pieces (the slab with its walkable top first, then what grows on it) stay hidden until
// it is finished, unless it is fixed; an offered tile shows a staked-out plot that can be walked on,
// with the tile's counters and the stop point where its cost is delivered. Links to the tiles and
// buildings it offers are made afterwards (they may not exist yet).
game::TileController& BuildTile(engine::GameObject& island, const TileDesign& design);

// The slab of a built tile: what stands on the tile goes under it, so it appears with the tile.
[[nodiscard]] engine::GameObject& TileGround(game::TileController& tile);

} // namespace content
