/*
 * Turns source triangles into floor layers, one tile at a time, and works out which tiles a box
 * touches. Build runs the Recast steps in a fixed order, from solid voxels through filters and
 * erosion to layers, each step working on the result of the one before. The walker's size is
 * converted to whole cells once. The border derived from it widens the box ranges, the tile's
 * column and the voxel grid alike, so these three must stay in step.
 */
#include "engine/navigation/nav_tile_builder.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <string>

#include <DetourAlloc.h>
#include <DetourTileCache.h>
#include <DetourTileCacheBuilder.h>
#include <Recast.h>

#include "engine/core/log.h"
#include "engine/navigation/nav_mesh_geometry.h"

namespace engine {

namespace {

// Recast reports failures through its context; they belong in the game's log.
class LoggingContext final : public rcContext {
public:
    // Passing true switches on both logging and timers, so the timers are switched off again.
    LoggingContext() : rcContext(true) { enableTimer(false); }

protected:
    void doLog(const rcLogCategory category, const char* message, const int /*length*/) override {
        // Progress messages match neither test and are dropped.
        if (category == RC_LOG_ERROR) {
            Log::Error(std::string("navigation: ") + message);
        } else if (category == RC_LOG_WARNING) {
            Log::Warning(std::string("navigation: ") + message);
        }
    }
};

// The free function is part of the type, so the pointers below need no deleter passed in, and each
// early return in Build frees what was allocated so far.
template <typename T, void (*Free)(T*)>
struct Freer {
    void operator()(T* p) const { Free(p); }
};
using Heightfield = std::unique_ptr<rcHeightfield, Freer<rcHeightfield, rcFreeHeightField>>;
using CompactHeightfield = std::unique_ptr<rcCompactHeightfield, Freer<rcCompactHeightfield, rcFreeCompactHeightfield>>;
using LayerSet = std::unique_ptr<rcHeightfieldLayerSet, Freer<rcHeightfieldLayerSet, rcFreeHeightfieldLayerSet>>;

// Copies one Recast layer into the cache's own header, packs its cells and stores the result. The
// tile plane is the ground, so the header's y fields hold z values.
void AddLayer(int x, int z, int index, const rcHeightfieldLayer& layer, dtTileCache& cache) {
    dtTileCacheLayerHeader header{};
    header.magic = DT_TILECACHE_MAGIC;
    header.version = DT_TILECACHE_VERSION;
    header.tx = x;
    header.ty = z;
    header.tlayer = index;
    for (int i = 0; i < 3; ++i) {
        header.bmin[i] = layer.bmin[i];
        header.bmax[i] = layer.bmax[i];
    }
    // The header keeps these sizes in single bytes, which limits how many cells wide a tile can
    // be.
    header.width = static_cast<unsigned char>(layer.width);
    header.height = static_cast<unsigned char>(layer.height);
    header.minx = static_cast<unsigned char>(layer.minx);
    header.maxx = static_cast<unsigned char>(layer.maxx);
    header.miny = static_cast<unsigned char>(layer.miny);
    header.maxy = static_cast<unsigned char>(layer.maxy);
    header.hmin = static_cast<unsigned short>(layer.hmin);
    header.hmax = static_cast<unsigned short>(layer.hmax);

    unsigned char* data = nullptr;
    int size = 0;
    dtStatus status = dtBuildTileCacheLayer(cache.getCompressor(), &header, layer.heights, layer.areas, layer.cons,
                                            &data, &size);
    if (dtStatusSucceed(status)) {
        // With this flag the cache owns the data once the tile is added; after a failure it still
        // belongs to this function, which must free it.
        status = cache.addTile(data, size, DT_COMPRESSEDTILE_FREE_DATA, nullptr);
        if (dtStatusFailed(status)) {
            dtFree(data);
        }
    }
    if (dtStatusFailed(status)) {
        Log::Error("navigation: tile " + std::to_string(x) + "," + std::to_string(z) + " layer " +
                   std::to_string(index) + " was not stored" +
                   (dtStatusDetail(status, DT_OUT_OF_MEMORY) ? " (tile capacity reached)" : ""));
    }
}

} // namespace

// Height and radius round up and climb rounds down, so that rounding errs towards less floor. With
// cells 0.2 high, a height of 1.9 becomes 10 cells and a climb of 0.5 becomes 2.
NavTileBuilder::NavTileBuilder(const NavMeshBuildSettings& settings)
    : settings(settings),
      walkableHeight(static_cast<int>(std::ceil(settings.agentHeight / settings.cellHeight))),
      walkableClimb(static_cast<int>(std::floor(settings.agentClimb / settings.cellHeight))),
      walkableRadius(static_cast<int>(std::ceil(settings.agentRadius / settings.cellSize))),
      // A few cells beyond the radius so that the floor shrinks alike on both sides of a tile seam.
      borderCells(walkableRadius + 3) {}

NavTileRange NavTileBuilder::Range(const NavBox& box, float margin) const {
    // The division is floored because a plain cast would round negative values towards zero. With
    // tiles 10 wide and no margin, x from -3 to 12 gives tiles -1 to 1; a cast would miss tile -1.
    const float size = TileWorldSize();
    return {static_cast<int>(std::floor((box.min.x - margin) / size)),
            static_cast<int>(std::floor((box.min.z - margin) / size)),
            static_cast<int>(std::floor((box.max.x + margin) / size)),
            static_cast<int>(std::floor((box.max.z + margin) / size))};
}

NavTileRange NavTileBuilder::TilesShapedBy(const NavBox& box) const {
    // A radius of 0.5 with cells of 0.2 makes a border of 3 + 3 = 6 cells, so the box grows by 1.2
    // units on each side.
    return Range(box, static_cast<float>(borderCells) * settings.cellSize);
}

NavTileRange NavTileBuilder::TilesUnder(const NavBox& box) const { return Range(box, 0.0f); }

NavBox NavTileBuilder::TileInfluence(int x, int z) const {
    const float size = TileWorldSize();
    const float margin = static_cast<float>(borderCells) * settings.cellSize;
    NavBox box;
    // Only x and z limit the column; Build takes its bottom and top from the sources instead.
    box.min = {static_cast<float>(x) * size - margin, std::numeric_limits<float>::lowest(),
               static_cast<float>(z) * size - margin};
    box.max = {static_cast<float>(x + 1) * size + margin, std::numeric_limits<float>::max(),
               static_cast<float>(z + 1) * size + margin};
    return box;
}

void NavTileBuilder::Build(int x, int z, const std::vector<const NavSourceSnapshot*>& sources,
                           dtTileCache& cache) const {
    // Without sources there is no height range to voxelise, and the tile simply gets no layers.
    if (sources.empty()) {
        return;
    }
    const NavBox column = TileInfluence(x, z);
    float bottom = std::numeric_limits<float>::max();
    float top = std::numeric_limits<float>::lowest();
    for (const NavSourceSnapshot* source : sources) {
        bottom = std::min(bottom, source->bounds.min.y);
        top = std::max(top, source->bounds.max.y);
    }
    // Every tile's voxels sit on one world-wide grid, half a cell below the floor heights that are whole
    // cells: such a floor then voxelises half a cell high, whatever rounding, and the mesh process
    // lowers the finished tile by that half (see FloorLift). Room is left above the highest floor so
    // that its clearance is measured like any other.
    const float ch = settings.cellHeight;
    // With cells 0.25 high and a lowest point of 1.1, the grid starts at (4 - 1.5) * 0.25 = 0.625.
    // A floor at 1.25 is then 2.5 cells up, fills 3 and comes out at 1.375, which is FloorLift too
    // high.
    float bmin[3] = {column.min.x, (std::floor(bottom / ch) - 1.5f) * ch, column.min.z};
    float bmax[3] = {column.max.x, top + settings.agentHeight, column.max.z};

    LoggingContext context;
    // This must match the width of the column: 64 cells with a border of 6 make 76.
    const int cells = settings.tileSize + 2 * borderCells;
    Heightfield solid(rcAllocHeightfield());
    if (!solid || !rcCreateHeightfield(&context, *solid, cells, cells, bmin, bmax, settings.cellSize,
                                       settings.cellHeight)) {
        return;
    }
    for (const NavSourceSnapshot* source : sources) {
        if (!rcRasterizeTriangles(&context, source->vertices.data(), static_cast<int>(source->vertices.size() / 3),
                                  source->indices.data(), source->areas.data(),
                                  static_cast<int>(source->areas.size()), *solid, walkableClimb)) {
            return;
        }
    }
    // This pass can make spans walkable again, so it runs before the two that take away ledges and
    // places with too little headroom.
    rcFilterLowHangingWalkableObstacles(&context, walkableClimb, *solid);
    rcFilterLedgeSpans(&context, walkableHeight, walkableClimb, *solid);
    rcFilterWalkableLowHeightSpans(&context, walkableHeight, *solid);

    CompactHeightfield compact(rcAllocCompactHeightfield());
    if (!compact || !rcBuildCompactHeightfield(&context, walkableHeight, walkableClimb, *solid, *compact)) {
        return;
    }
    solid.reset();
    // Erosion comes before the split, while the border cells still show walls beyond the seam; the
    // layers leave the border out.
    if (!rcErodeWalkableArea(&context, walkableRadius, *compact)) {
        return;
    }
    LayerSet layers(rcAllocHeightfieldLayerSet());
    if (!layers || !rcBuildHeightfieldLayers(&context, *compact, borderCells, walkableHeight, *layers)) {
        return;
    }
    // Each layer is stored on its own, so one that fails does not hold back the others.
    for (int i = 0; i < layers->nlayers; ++i) {
        AddLayer(x, z, i, layers->layers[i], cache);
    }
}

} // namespace engine
