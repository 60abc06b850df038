#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/vector.h"
#include "engine/navigation/nav_mesh_build_settings.h"
#include "engine/navigation/nav_tile_builder.h"

class dtNavMesh;
class dtTileCache;

namespace engine {

// Where an obstacle stands, in world space, before it is grown by the walker's radius.
struct NavObstacleVolume {
    enum class Kind { Box, Cylinder };
    Kind kind = Kind::Box;
    Vector3 center{0.0f};
    // A cylinder's are (radius, half its height, radius).
    Vector3 halfExtents{0.5f};
    // Boxes turn about the vertical only, as the tile cache carves them.
    float yawDegrees = 0.0f;
};

// The obstacles carved into the tile cache. The cache does not pad them, so each is grown here by the
// walker's radius (and reaches a step's height down, so that one resting on the floor still cuts it).
// Changes are queued and carved by Flush, a few at a time, since the cache rebuilds at most 64 tiles per
// batch. The cache carves an obstacle into 8 tiles at most: one over more is logged and partly carved.
class NavObstacleSet {
public:
    // Points the set at a new mesh. Obstacles already there carve it once its tiles are built.
    void Attach(dtTileCache& cache, dtNavMesh& mesh, const NavMeshBuildSettings& settings);

    int Add(const NavObstacleVolume& shape);
    void Move(int id, const NavObstacleVolume& shape);
    void Remove(int id);

    // A tile replaced in the cache is no longer among the tiles an obstacle carves, so the obstacles over
    // rebuilt tiles (sorted x, z pairs) are carved again.
    void Reapply(const std::vector<std::pair<int, int>>& rebuiltTiles);
    // Carves what is queued; returns whether the mesh changed.
    bool Flush();

private:
    struct Entry {
        int id;
        NavObstacleVolume shape;
        std::uint32_t handle; // the cache's obstacle id, 0 while not carved
    };

    void Carve(Entry& entry);
    void Uncarve(Entry& entry);
    void CountRequest();
    Entry* Find(int id);

    dtTileCache* cache = nullptr;
    dtNavMesh* mesh = nullptr;
    NavMeshBuildSettings settings;
    std::vector<Entry> entries;
    int nextId = 1;
    int queuedRequests = 0;
};

} // namespace engine
