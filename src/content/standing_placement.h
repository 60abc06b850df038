#pragma once

#include "content/hex_grid.h"
#include "engine/math/vector.h"

namespace content {

enum class TileSide { Sandy, Rocky };

// Something standing on a tile: `offset` from the tile's centre in X and Z, turned `yaw` degrees.
struct StandingPlacement {
    HexCoord tile;
    engine::Vector2 offset{0.0f};
    float yaw = 0.0f;
    float scale = 1.0f;
};

// Where a placement stands on its island, on tiles `tileRadius` large.
[[nodiscard]] inline engine::Vector3 PlacementPosition(const StandingPlacement& placement, float tileRadius) {
    return HexCenter(placement.tile, tileRadius) + engine::Vector3(placement.offset.x, 0.0f, placement.offset.y);
}

} // namespace content
