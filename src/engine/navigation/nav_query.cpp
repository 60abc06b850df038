/*
 * Answers nearest-point, path and sliding queries on a Detour navigation mesh. Point and path
 * queries first snap world positions to polygons, while a slide starts from a polygon id that the
 * caller already has, such as one from Locate. An id of 0 stands for no polygon. The filter and
 * the result buffers are members that later calls overwrite, so one object can serve only one call
 * at a time.
 */
#include "engine/navigation/nav_query.h"

#include <type_traits>

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

namespace engine {

static_assert(std::is_same_v<dtPolyRef, NavPolyRef>, "Detour must be built with 32-bit polygon ids");

namespace {

// Enough for a path across an island; a longer search gives up and returns the best partial path.
constexpr int SearchNodes = 2048;
constexpr int MaxVisitedPerMove = 16;

// Detour takes a point as three floats in a row, so this relies on x, y and z lying next to each
// other in Vector3.
const float* Data(const Vector3& v) { return &v.x; }
float* Data(Vector3& v) { return &v.x; }

} // namespace

// Detour's search box is given as half-extents: a walker of radius 0.5 and height 2 is looked for
// 1 unit to each side and 2 units up and down.
NavQuery::NavQuery(const dtNavMesh& mesh, const NavMeshBuildSettings& settings)
    : query(dtAllocNavMeshQuery(), dtFreeNavMeshQuery),
      allAreas(std::make_unique<dtQueryFilter>()),
      masked(std::make_unique<dtQueryFilter>()),
      reach(2.0f * settings.agentRadius, settings.agentHeight, 2.0f * settings.agentRadius) {
    query->init(&mesh, SearchNodes);
}

NavQuery::~NavQuery() = default;

const dtQueryFilter& NavQuery::Masked(int areaMask) {
    // Detour's polygon flags are 16 bits wide, so the higher bits of the mask are dropped; -1
    // becomes 0xffff and accepts a polygon with any flag set.
    masked->setIncludeFlags(static_cast<unsigned short>(areaMask & 0xffff));
    return *masked;
}

NavPolyRef NavQuery::Nearest(const Vector3& position, const Vector3& halfExtents, const dtQueryFilter& filter,
                             Vector3& onMesh) {
    dtPolyRef found = 0;
    // When nothing in the box passes the filter, the id stays 0 and onMesh is not written, so
    // callers test the id before they use the point.
    query->findNearestPoly(Data(position), Data(halfExtents), &filter, &found, Data(onMesh));
    return found;
}

bool NavQuery::SamplePosition(const Vector3& source, float maxDistance, int areaMask, NavMeshHit& hit) {
    hit = NavMeshHit{};
    Vector3 point(0.0f);
    if (maxDistance < 0.0f || Nearest(source, Vector3(maxDistance), Masked(areaMask), point) == 0) {
        return false;
    }
    // The search box reaches further than the sphere in its corners.
    const float distance = Distance(source, point);
    // With a maxDistance of 1, a point 0.9 away in both x and z is inside the box but 1.27 from
    // the source, so it counts as a miss.
    if (distance > maxDistance) {
        return false;
    }
    hit = {point, distance, true};
    return true;
}

bool NavQuery::CalculatePath(const Vector3& from, const Vector3& to, int areaMask, NavMeshPath& path) {
    path.ClearCorners();
    Vector3 start(0.0f);
    Vector3 end(0.0f);
    const dtQueryFilter& filter = Masked(areaMask);
    const dtPolyRef startPolygon = Nearest(from, reach, filter, start);
    const dtPolyRef endPolygon = Nearest(to, reach, filter, end);
    if (startPolygon == 0 || endPolygon == 0) {
        return false;
    }
    int polygonCount = 0;
    const dtStatus found = query->findPath(startPolygon, endPolygon, Data(start), Data(end), &filter,
                                           polygons.data(), &polygonCount, MaxPathPolygons);
    if (dtStatusFailed(found) || polygonCount == 0) {
        return false;
    }
    // Detour does not flag a path cut off at MaxPathPolygons as partial, so the last polygon is
    // compared with the goal as well.
    const bool complete = !dtStatusDetail(found, DT_PARTIAL_RESULT) && polygons[polygonCount - 1] == endPolygon;
    if (!complete) {
        // The corridor stops short of the goal, so the end point is moved onto its last polygon
        // before the corners are worked out.
        query->closestPointOnPoly(polygons[polygonCount - 1], Data(to), Data(end), nullptr);
    }
    int cornerCount = 0;
    const dtStatus straightened = query->findStraightPath(Data(start), Data(end), polygons.data(), polygonCount,
                                                          corners.data(), nullptr, nullptr, &cornerCount, MaxCorners);
    if (dtStatusFailed(straightened) || cornerCount == 0) {
        return false;
    }
    // Room for the longest path at once, so that a path allocates on its first query only.
    path.Corners.reserve(MaxCorners);
    for (int i = 0; i < cornerCount; ++i) {
        path.Corners.emplace_back(corners[3 * i], corners[3 * i + 1], corners[3 * i + 2]);
    }
    path.Status = complete ? NavMeshPathStatus::PathComplete : NavMeshPathStatus::PathPartial;
    return true;
}

NavPolyRef NavQuery::Locate(const Vector3& position, Vector3& onMesh) {
    return Nearest(position, reach, *allAreas, onMesh);
}

NavPolyRef NavQuery::MoveAlongSurface(NavPolyRef start, const Vector3& from, const Vector3& to, Vector3& reached) {
    std::array<dtPolyRef, MaxVisitedPerMove> visited{};
    int visitedCount = 0;
    const dtStatus moved = query->moveAlongSurface(start, Data(from), Data(to), allAreas.get(), Data(reached),
                                                   visited.data(), &visitedCount, MaxVisitedPerMove);
    if (dtStatusFailed(moved) || visitedCount == 0) {
        reached = from;
        return start;
    }
    // Detour lists the polygons in the order they were crossed, so the last one holds the point
    // reached.
    const dtPolyRef end = visited[static_cast<std::size_t>(visitedCount - 1)];
    // The slide works on the ground plane; the floor's height comes from the polygon reached.
    float height = reached.y;
    if (dtStatusSucceed(query->getPolyHeight(end, Data(reached), &height))) {
        reached.y = height;
    }
    return end;
}

bool NavQuery::IsValid(NavPolyRef polygon) const {
    // Removing a tile changes its salt, so ids from before a rebuild fail here and the holder has
    // to locate itself again.
    return polygon != 0 && query->isValidPolyRef(polygon, allAreas.get());
}

} // namespace engine
