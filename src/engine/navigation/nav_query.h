#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "engine/math/vector.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/nav_mesh_build_settings.h"

class dtNavMesh;
class dtNavMeshQuery;
class dtQueryFilter;

namespace engine {

// A Detour polygon id (32-bit: tile bits and polygon bits within 22, the rest salt).
using NavPolyRef = std::uint32_t;

// The searches run on the navigation mesh. It owns every buffer a search needs, so a search allocates
// nothing; paths longer than the buffers come back partial.
class NavQuery {
public:
    static constexpr int MaxPathPolygons = 256;
    static constexpr int MaxCorners = 256;

    NavQuery(const dtNavMesh& mesh, const NavMeshBuildSettings& settings);
    ~NavQuery();
    NavQuery(const NavQuery&) = delete;
    NavQuery& operator=(const NavQuery&) = delete;

    bool SamplePosition(const Vector3& source, float maxDistance, int areaMask, NavMeshHit& hit);
    bool CalculatePath(const Vector3& from, const Vector3& to, int areaMask, NavMeshPath& path);

    // The polygon within a walker's reach of `position`, and the nearest point on it; 0 when none.
    NavPolyRef Locate(const Vector3& position, Vector3& onMesh);
    // Slides from `from`, on `start`, toward `to` without leaving the mesh; returns the polygon reached
    // and puts the point reached, on the floor, in `reached`.
    NavPolyRef MoveAlongSurface(NavPolyRef start, const Vector3& from, const Vector3& to, Vector3& reached);
    [[nodiscard]] bool IsValid(NavPolyRef polygon) const;

private:
    NavPolyRef Nearest(const Vector3& position, const Vector3& halfExtents, const dtQueryFilter& filter,
                       Vector3& onMesh);
    const dtQueryFilter& Masked(int areaMask);

    std::unique_ptr<dtNavMeshQuery, void (*)(dtNavMeshQuery*)> query;
    // Agents walk all areas; queries name theirs.
    std::unique_ptr<dtQueryFilter> allAreas;
    std::unique_ptr<dtQueryFilter> masked;
    Vector3 reach;
    std::array<NavPolyRef, MaxPathPolygons> polygons{};
    std::array<float, MaxCorners * 3> corners{};
};

} // namespace engine
