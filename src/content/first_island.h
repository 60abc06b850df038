#pragma once

#include <vector>

#include "content/hex_grid.h"
#include "content/standing_placement.h"
#include "engine/math/vector.h"

namespace content {

struct TilePlacement {
    HexCoord coord;
    TileSide side = TileSide::Sandy;
};

// The fixed layout of the first island: its tiles, what stands on them and where the player starts.
struct IslandLayout {
    std::vector<TilePlacement> tiles;
    std::vector<StandingPlacement> trees;
    std::vector<StandingPlacement> rocks;
    StandingPlacement hut;
    StandingPlacement storage;
    // Lying beside the storage.
    std::vector<StandingPlacement> logs;
    std::vector<StandingPlacement> stones;
    StandingPlacement spawn;
};

[[nodiscard]] const IslandLayout& FirstIsland();

// Where a placement stands in the world, on tiles `tileRadius` large.
[[nodiscard]] engine::Vector3 PlacementPosition(const StandingPlacement& placement, float tileRadius);

} // namespace content
