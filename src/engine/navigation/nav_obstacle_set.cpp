#include "engine/navigation/nav_obstacle_set.h"

#include <algorithm>
#include <cmath>

#include <DetourNavMesh.h>
#include <DetourTileCache.h>

#include <glm/trigonometric.hpp>

#include "engine/core/log.h"

namespace engine {

namespace {

// The cache rebuilds at most 64 tiles per batch of requests, and one obstacle touches up to 8.
constexpr int RequestsPerBatch = 8;

struct Grown {
    Vector3 center;
    Vector3 halfExtents;
};

Grown Grow(const NavObstacleShape& shape, const NavMeshBuildSettings& settings) {
    const float down = settings.agentClimb * 0.5f;
    return {shape.center - Vector3(0.0f, down, 0.0f),
            shape.halfExtents + Vector3(settings.agentRadius, down, settings.agentRadius)};
}

} // namespace

void NavObstacleSet::Attach(dtTileCache& newCache, dtNavMesh& newMesh, const NavMeshBuildSettings& newSettings) {
    cache = &newCache;
    mesh = &newMesh;
    settings = newSettings;
    queuedRequests = 0;
    for (Entry& entry : entries) {
        entry.handle = 0;
        Carve(entry);
    }
}

NavBox NavObstacleSet::GrownBounds(const NavObstacleShape& shape) const {
    const Grown grown = Grow(shape, settings);
    Vector3 extents = grown.halfExtents;
    if (shape.kind == NavObstacleShape::Kind::Box) {
        const float c = std::abs(std::cos(glm::radians(shape.yawDegrees)));
        const float s = std::abs(std::sin(glm::radians(shape.yawDegrees)));
        extents.x = c * grown.halfExtents.x + s * grown.halfExtents.z;
        extents.z = s * grown.halfExtents.x + c * grown.halfExtents.z;
    }
    NavBox box;
    box.Encapsulate(grown.center - extents);
    box.Encapsulate(grown.center + extents);
    return box;
}

int NavObstacleSet::Add(const NavObstacleShape& shape) {
    entries.push_back({nextId++, shape, 0});
    Carve(entries.back());
    return entries.back().id;
}

void NavObstacleSet::Move(int id, const NavObstacleShape& shape) {
    if (Entry* entry = Find(id)) {
        Uncarve(*entry);
        entry->shape = shape;
        Carve(*entry);
    }
}

void NavObstacleSet::Remove(int id) {
    if (Entry* entry = Find(id)) {
        Uncarve(*entry);
        std::erase_if(entries, [id](const Entry& e) { return e.id == id; });
    }
}

void NavObstacleSet::Reapply(const std::vector<std::pair<int, int>>& rebuiltTiles) {
    if (rebuiltTiles.empty()) {
        return;
    }
    const NavTileBuilder tiles(settings);
    for (Entry& entry : entries) {
        const NavTileRange range = tiles.TilesUnder(GrownBounds(entry.shape));
        bool over = false;
        for (int x = range.x0; x <= range.x1 && !over; ++x) {
            for (int z = range.z0; z <= range.z1 && !over; ++z) {
                over = std::binary_search(rebuiltTiles.begin(), rebuiltTiles.end(), std::pair(x, z));
            }
        }
        if (over) {
            Uncarve(entry);
            Carve(entry);
        }
    }
}

void NavObstacleSet::Carve(Entry& entry) {
    const Grown grown = Grow(entry.shape, settings);
    dtObstacleRef handle = 0;
    dtStatus status;
    if (entry.shape.kind == NavObstacleShape::Kind::Cylinder) {
        const Vector3 base = grown.center - Vector3(0.0f, grown.halfExtents.y, 0.0f);
        status = cache->addObstacle(&base.x, grown.halfExtents.x, 2.0f * grown.halfExtents.y, &handle);
    } else {
        status = cache->addBoxObstacle(&grown.center.x, &grown.halfExtents.x, glm::radians(entry.shape.yawDegrees),
                                       &handle);
    }
    if (dtStatusFailed(status)) {
        Log::Error("navigation: an obstacle could not be carved (too many obstacles)");
        return;
    }
    entry.handle = handle;
    CountRequest();
}

void NavObstacleSet::Uncarve(Entry& entry) {
    if (entry.handle == 0) {
        return;
    }
    cache->removeObstacle(entry.handle);
    entry.handle = 0;
    CountRequest();
}

void NavObstacleSet::CountRequest() {
    if (++queuedRequests >= RequestsPerBatch) {
        Flush();
    }
}

bool NavObstacleSet::Flush() {
    if (queuedRequests == 0) {
        return false;
    }
    queuedRequests = 0;
    // One tile per update; a tile that was replaced since an obstacle carved it fails to rebuild, which
    // is expected and harmless, so only running out of memory is worth telling.
    bool upToDate = false;
    while (!upToDate) {
        if (dtStatusDetail(cache->update(0.0f, mesh, &upToDate), DT_OUT_OF_MEMORY)) {
            Log::Error("navigation: out of memory while carving obstacles");
        }
    }
    return true;
}

NavObstacleSet::Entry* NavObstacleSet::Find(int id) {
    auto found = std::find_if(entries.begin(), entries.end(), [id](const Entry& e) { return e.id == id; });
    return found == entries.end() ? nullptr : &*found;
}

} // namespace engine
