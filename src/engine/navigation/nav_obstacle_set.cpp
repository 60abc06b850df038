#include "engine/navigation/nav_obstacle_set.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include <DetourTileCache.h>

#include <glm/trigonometric.hpp>

#include "engine/core/log.h"

namespace engine {

namespace {

// The cache rebuilds at most 64 tiles per batch of requests, and one obstacle touches up to 8.
constexpr int RequestsPerBatch = 8;

// An obstacle as the cache carves it: grown, and square to the axes whenever its turn allows, because
// the cache finds the tiles a turned box touches through a square 1.41 times its longer half-length,
// which for a long wall is many more tiles than it covers (and only 8 are carved).
struct Carving {
    bool cylinder;
    bool turned;
    Vector3 center;
    Vector3 halfExtents;
    float yawRadians;
    // What the cache finds the touched tiles with.
    NavBox bounds;
};

Carving Plan(const NavObstacleVolume& shape, const NavMeshBuildSettings& settings) {
    const float down = settings.agentClimb * 0.5f;
    Carving carving{shape.kind == NavObstacleVolume::Kind::Cylinder,
                    false,
                    shape.center - Vector3(0.0f, down, 0.0f),
                    shape.halfExtents + Vector3(settings.agentRadius, down, settings.agentRadius),
                    glm::radians(shape.yawDegrees),
                    {}};
    Vector3 reach = carving.halfExtents;
    if (!carving.cylinder) {
        const float quarterTurns = shape.yawDegrees / 90.0f;
        const float nearest = std::round(quarterTurns);
        carving.turned = std::abs(quarterTurns - nearest) > 1e-3f;
        if (carving.turned) {
            reach.x = reach.z = 1.41f * std::max(reach.x, reach.z);
        } else if (static_cast<long>(nearest) % 2 != 0) {
            std::swap(carving.halfExtents.x, carving.halfExtents.z);
            reach = carving.halfExtents;
        }
    }
    carving.bounds.Encapsulate(carving.center - reach);
    carving.bounds.Encapsulate(carving.center + reach);
    return carving;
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

int NavObstacleSet::Add(const NavObstacleVolume& shape) {
    entries.push_back({nextId++, shape, 0});
    Carve(entries.back());
    return entries.back().id;
}

void NavObstacleSet::Move(int id, const NavObstacleVolume& shape) {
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
        const NavTileRange range = tiles.TilesUnder(Plan(entry.shape, settings).bounds);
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
    const Carving carving = Plan(entry.shape, settings);
    const NavTileRange range = NavTileBuilder(settings).TilesUnder(carving.bounds);
    const int tiles = (range.x1 - range.x0 + 1) * (range.z1 - range.z0 + 1);
    if (tiles > DT_MAX_TOUCHED_TILES) {
        Log::Warning("navigation: an obstacle lies over " + std::to_string(tiles) + " tiles and only " +
                     std::to_string(DT_MAX_TOUCHED_TILES) + " are carved; split it up");
    }
    const Vector3 bmin = carving.center - carving.halfExtents;
    const Vector3 bmax = carving.center + carving.halfExtents;
    dtObstacleRef handle = 0;
    dtStatus status;
    if (carving.cylinder) {
        const Vector3 base(carving.center.x, bmin.y, carving.center.z);
        status = cache->addObstacle(&base.x, carving.halfExtents.x, bmax.y - bmin.y, &handle);
    } else if (carving.turned) {
        status = cache->addBoxObstacle(&carving.center.x, &carving.halfExtents.x, carving.yawRadians, &handle);
    } else {
        status = cache->addBoxObstacle(&bmin.x, &bmax.x, &handle);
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
