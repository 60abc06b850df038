/*
 * Keeps one navigation mesh in step with the surfaces and obstacles. A surface's changes arrive as
 * boxes, which become a sorted list of tiles; each of these is emptied and built again from the
 * enabled surfaces, and then the obstacles over them are carved again. Everything that depends on
 * the build settings sits in Mesh and is replaced as a whole when they are set, which also forgets
 * the surfaces. The version rises when settings are applied, tiles are rebuilt or Flush carves
 * queued obstacles.
 */
#include "engine/navigation/navigation_world.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include <DetourNavMesh.h>
#include <DetourTileCache.h>
#include <DetourTileCacheBuilder.h>

#include "engine/core/log.h"
#include "engine/navigation/nav_query.h"
#include "engine/navigation/nav_tile_builder.h"
#include "engine/navigation/tile_cache_callbacks.h"

namespace engine {

namespace {

// Polygon ids are 32-bit and keep at least 10 bits of salt: 12 bits name a tile layer (4,096 of them,
// about 300 by 300 units of single-layer floor with the default settings) and 10 a polygon in it.
constexpr int MaxTiles = 1 << 12;
constexpr int MaxPolygonsPerTile = 1 << 10;
constexpr int MaxObstacles = 4096;
constexpr int MaxLayersPerTile = 64;
constexpr float MaxEdgeError = 1.3f;

// Ends the program in release builds too, where an assert may be compiled out.
void Require(bool condition, const char* message) {
    if (!condition) {
        std::fprintf(stderr, "navigation: %s\n", message);
        std::abort();
    }
}

} // namespace

struct NavigationWorld::Mesh {
    explicit Mesh(const NavMeshBuildSettings& settings)
        : builder(settings),
          process(MaxPolygonsPerTile, builder.FloorLift()),
          navMesh(dtAllocNavMesh(), dtFreeNavMesh),
          tileCache(dtAllocTileCache(), dtFreeTileCache) {
        const float tileWorldSize = builder.TileWorldSize();
        // The origin stays at zero, so tile (0, 0) starts at the world's origin, just as
        // NavTileBuilder assumes when it divides positions by the tile size.
        dtNavMeshParams meshParams{};
        meshParams.tileWidth = tileWorldSize;
        meshParams.tileHeight = tileWorldSize;
        meshParams.maxTiles = MaxTiles;
        meshParams.maxPolys = MaxPolygonsPerTile;
        Require(navMesh && dtStatusSucceed(navMesh->init(&meshParams)), "the navigation mesh could not be made");

        dtTileCacheParams cacheParams{};
        cacheParams.cs = settings.cellSize;
        cacheParams.ch = settings.cellHeight;
        cacheParams.width = settings.tileSize;
        cacheParams.height = settings.tileSize;
        // The cache takes the walker's size in world units, unlike the Recast calls in
        // NavTileBuilder, which take cells.
        cacheParams.walkableHeight = settings.agentHeight;
        cacheParams.walkableRadius = settings.agentRadius;
        cacheParams.walkableClimb = settings.agentClimb;
        cacheParams.maxSimplificationError = MaxEdgeError;
        cacheParams.maxTiles = MaxTiles;
        cacheParams.maxObstacles = MaxObstacles;
        Require(tileCache && dtStatusSucceed(tileCache->init(&cacheParams, &allocator, &compressor, &process)),
                "the tile cache could not be made");
        query = std::make_unique<NavQuery>(*navMesh, settings);
    }

    // The order of the members matters. The process needs the builder's FloorLift when it is made.
    // Members are destroyed from last to first, so the query goes before the mesh it searches, and
    // the cache before the allocator, compressor and process it points to.
    NavTileBuilder builder;
    PassThroughCompressor compressor;
    NavTileMeshProcess process;
    dtTileCacheAlloc allocator;
    std::unique_ptr<dtNavMesh, void (*)(dtNavMesh*)> navMesh;
    std::unique_ptr<dtTileCache, void (*)(dtTileCache*)> tileCache;
    std::unique_ptr<NavQuery> query;
};

// Applying the default settings here makes a mesh from the start, so the other methods use it
// without a null check.
NavigationWorld::NavigationWorld(Runtime& /*runtime*/) { SetBuildSettings(settings); }

NavigationWorld::~NavigationWorld() = default;

void NavigationWorld::SetBuildSettings(const NavMeshBuildSettings& newSettings) {
    Require(newSettings.cellSize > 0.0f && newSettings.cellHeight > 0.0f && newSettings.agentHeight > 0.0f &&
                newSettings.agentRadius >= 0.0f && newSettings.agentClimb >= 0.0f,
            "build settings need positive cell sizes and agent height");
    // A tile and its border must fit the 8-bit sizes of the cache's layers.
    Require(newSettings.tileSize >= 16 && newSettings.tileSize <= 200, "tile size must be 16 to 200 cells");
    settings = newSettings;
    mesh = std::make_unique<Mesh>(settings);
    // The line above freed the old cache and mesh, which the obstacle set still points to, so it
    // must be attached to the new ones before it is used again.
    obstacles.Attach(*mesh->tileCache, *mesh->navMesh, settings);
    // The new mesh has no floor until each surface is built again through BuildSurface.
    surfaces.clear();
    ++version;
}

int NavigationWorld::BuildSurface(std::uint64_t id, std::vector<NavMeshSourceMesh*>& sources, bool enabled) {
    Surface* surface = Find(id);
    if (surface == nullptr) {
        // A new surface starts as switched off, so that a first build with enabled set counts as a
        // switch and brings in all of its geometry.
        surface = &surfaces.emplace_back(Surface{id, false, {}});
    }
    changedBounds.clear();
    surface->geometry.Update(sources, settings.agentSlope, changedBounds);
    // A surface that stays off rebuilds nothing, and one that stays on rebuilds only under the
    // changed boxes. A switch either way adds the boxes of all its geometry, and the repeats this
    // causes are removed in RebuildTiles.
    if (!surface->enabled && !enabled) {
        // Nothing of it was in the mesh, nor will be.
        changedBounds.clear();
    } else if (surface->enabled != enabled) {
        // It comes in, or goes out, as a whole.
        surface->geometry.AppendBounds(changedBounds);
    }
    // Set before the rebuild, because RebuildTile reads the flag to decide whose sources to use.
    surface->enabled = enabled;
    return RebuildTiles(changedBounds);
}

void NavigationWorld::SetSurfaceEnabled(std::uint64_t id, bool enabled) {
    Surface* surface = Find(id);
    // A surface that has not been built yet is unknown here and has no floor to switch.
    if (surface == nullptr || surface->enabled == enabled) {
        return;
    }
    surface->enabled = enabled;
    changedBounds.clear();
    surface->geometry.AppendBounds(changedBounds);
    RebuildTiles(changedBounds);
}

void NavigationWorld::RemoveSurface(std::uint64_t id) {
    // The floor is taken out while the surface's boxes are still known; erasing it first would
    // leave its tiles standing.
    SetSurfaceEnabled(id, false);
    std::erase_if(surfaces, [id](const Surface& s) { return s.id == id; });
}

void NavigationWorld::Flush() {
    if (obstacles.Flush()) {
        ++version;
    }
}

// Queued obstacles are carved first so that searches see them. The reference lasts until the next
// SetBuildSettings, which destroys the query.
NavQuery& NavigationWorld::Query() {
    Flush();
    return *mesh->query;
}

int NavigationWorld::RebuildTiles(const std::vector<NavBox>& changed) {
    dirtyTiles.clear();
    for (const NavBox& box : changed) {
        const NavTileRange range = mesh->builder.TilesShapedBy(box);
        for (int x = range.x0; x <= range.x1; ++x) {
            for (int z = range.z0; z <= range.z1; ++z) {
                dirtyTiles.emplace_back(x, z);
            }
        }
    }
    // Sorting lets unique drop repeats and is also needed by the binary search in
    // NavObstacleSet::Reapply. Boxes over tiles 0 to 1 and 1 to 2 of one row give three tiles, not
    // four.
    std::sort(dirtyTiles.begin(), dirtyTiles.end());
    dirtyTiles.erase(std::unique(dirtyTiles.begin(), dirtyTiles.end()), dirtyTiles.end());
    if (dirtyTiles.empty()) {
        return 0;
    }
    for (const auto& [x, z] : dirtyTiles) {
        RebuildTile(x, z);
    }
    // This waits until all the tiles are done, since an obstacle can span several and replacing a
    // tile loses what was carved into it.
    obstacles.Reapply(dirtyTiles);
    obstacles.Flush();
    ++version;
    return static_cast<int>(dirtyTiles.size());
}

void NavigationWorld::RebuildTile(int x, int z) {
    dtTileCache& cache = *mesh->tileCache;
    dtNavMesh& navMesh = *mesh->navMesh;

    dtCompressedTileRef layers[MaxLayersPerTile];
    const int layerCount = cache.getTilesAt(x, z, layers, MaxLayersPerTile);
    // The old layers must go first, because the cache refuses a layer whose place is already
    // taken.
    for (int i = 0; i < layerCount; ++i) {
        cache.removeTile(layers[i], nullptr, nullptr);
    }
    // Built layers are replaced one by one, but a tile that now has fewer layers would keep the rest.
    const dtMeshTile* built[MaxLayersPerTile];
    const int builtCount = navMesh.getTilesAt(x, z, built, MaxLayersPerTile);
    dtTileRef builtRefs[MaxLayersPerTile];
    for (int i = 0; i < builtCount; ++i) {
        builtRefs[i] = navMesh.getTileRef(built[i]);
    }
    for (int i = 0; i < builtCount; ++i) {
        navMesh.removeTile(builtRefs[i], nullptr, nullptr);
    }

    const NavBox influence = mesh->builder.TileInfluence(x, z);
    tileSources.clear();
    for (const Surface& surface : surfaces) {
        if (!surface.enabled) {
            continue;
        }
        for (const NavSourceSnapshot& source : surface.geometry.Sources()) {
            // The column includes the border, so a wall just across the seam is voxelised for this
            // tile as well.
            if (source.bounds.OverlapsXZ(influence)) {
                tileSources.push_back(&source);
            }
        }
    }
    mesh->builder.Build(x, z, tileSources, cache);
    // Makes polygons from the layers just stored; obstacles are carved into them later, by Reapply
    // and Flush.
    cache.buildNavMeshTilesAt(x, z, &navMesh);
    // These pointers lead into the surfaces' geometry, which a later update may change, so none
    // are kept.
    tileSources.clear();
}

// The pointer is for use within one call, as adding or erasing surfaces can invalidate it.
NavigationWorld::Surface* NavigationWorld::Find(std::uint64_t id) {
    auto found = std::find_if(surfaces.begin(), surfaces.end(), [id](const Surface& s) { return s.id == id; });
    return found == surfaces.end() ? nullptr : &*found;
}

} // namespace engine
