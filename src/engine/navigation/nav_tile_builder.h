#pragma once

#include <vector>

#include "engine/navigation/nav_box.h"
#include "engine/navigation/nav_mesh_build_settings.h"

class dtTileCache;

namespace engine {

struct NavSourceSnapshot;

// Tile columns from (x0, z0) to (x1, z1), both ends included.
struct NavTileRange {
    int x0 = 0;
    int z0 = 0;
    int x1 = -1;
    int z1 = -1;
};

// Turns the triangles over one tile into the tile cache's layers of floor: voxelise, drop what the walker
// cannot stand on, step over or fit under, shrink the floor by the walker's radius, and split it into
// layers of floor that lie above one another.
class NavTileBuilder {
public:
    explicit NavTileBuilder(const NavMeshBuildSettings& settings);

    [[nodiscard]] float TileWorldSize() const { return static_cast<float>(settings.tileSize) * settings.cellSize; }
    // How far above the floor a voxelised floor comes out; finished tiles are lowered by as much.
    [[nodiscard]] float FloorLift() const { return 0.5f * settings.cellHeight; }
    // Tiles whose floor the box can shape: geometry just outside a tile still matters to it, since the
    // radius and ledge filters look at the neighbouring cells.
    [[nodiscard]] NavTileRange TilesShapedBy(const NavBox& box) const;
    // Tiles the box lies over, without that margin.
    [[nodiscard]] NavTileRange TilesUnder(const NavBox& box) const;
    // The tile's column with the margin that shapes it, as tall as the world.
    [[nodiscard]] NavBox TileInfluence(int x, int z) const;

    // Voxelises `sources` over tile (x, z) and adds each layer of floor found to `cache`. Failures are
    // logged and leave the tile without the layers concerned.
    void Build(int x, int z, const std::vector<const NavSourceSnapshot*>& sources, dtTileCache& cache) const;

private:
    NavTileRange Range(const NavBox& box, float margin) const;

    NavMeshBuildSettings settings;
    int walkableHeight;
    int walkableClimb;
    int walkableRadius;
    int borderCells;
};

} // namespace engine
