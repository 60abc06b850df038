/*
 * Keeps an object on the navigation mesh by caching the polygon and mesh point under it. Locate
 * refreshes that cache and the other methods lean on it: Move slides from the cached point, Plan
 * starts a path there, and Place stores the spot a move or warp reached. Update spends a frame's
 * walking distance along the path, corner by corner, and plans again when the world's version has
 * changed.
 */
#include "engine/navigation/nav_mesh_agent.h"

#include <algorithm>

#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/nav_query.h"
#include "engine/navigation/navigation_world.h"

namespace engine {

namespace {

// Closer than this to a corner counts as there.
constexpr float CornerReached = 1e-3f;
// A transform this close to where the agent was found has not been moved by anyone else.
constexpr float Unmoved = 1e-4f;

NavigationWorld& World() { return Runtime::Current().Service<NavigationWorld>(); }

} // namespace

bool NavMeshAgent::IsOnNavMesh() const { return Locate(); }

bool NavMeshAgent::Locate() const {
    if (!IsActiveAndEnabled()) {
        polygon = 0;
        return false;
    }
    NavigationWorld& world = World();
    NavQuery& query = world.Query();
    const Vector3 here = GetTransform().Position();
    // The cached polygon holds only for the mesh version and position it was found with; polygon 0
    // means not on the mesh and forces a search.
    if (polygon != 0 && locatedVersion == world.Version() && Distance(here, locatedAt) <= Unmoved) {
        return true;
    }
    polygon = query.Locate(here, onMesh);
    locatedAt = here;
    locatedVersion = world.Version();
    return polygon != 0;
}

void NavMeshAgent::Place(std::uint32_t newPolygon, const Vector3& point) {
    GetTransform().SetPosition(point);
    polygon = newPolygon;
    onMesh = point;
    // Read back rather than copied from `point`, so that any rounding in the transform does not
    // look like a move by someone else.
    locatedAt = GetTransform().Position();
    locatedVersion = World().Version();
}

void NavMeshAgent::Move(const Vector3& offset) {
    if (!Locate()) {
        StepTowardMesh(glm::length(offset));
        return;
    }
    Vector3 reached(0.0f);
    const NavPolyRef end = World().Query().MoveAlongSurface(polygon, onMesh, onMesh + offset, reached);
    Place(end, reached);
}

void NavMeshAgent::StepTowardMesh(float length) {
    NavMeshHit nearest;
    if (!IsActiveAndEnabled() ||
        !World().Query().SamplePosition(GetTransform().Position(), StrandedReach, NavMesh::AllAreas, nearest)) {
        return;
    }
    // The cache is left alone: the changed position makes the next Locate search again.
    GetTransform().SetPosition(MoveTowards(GetTransform().Position(), nearest.Position, length));
}

bool NavMeshAgent::Warp(const Vector3& position) {
    if (!IsActiveAndEnabled()) {
        return false;
    }
    Vector3 point(0.0f);
    const NavPolyRef found = World().Query().Locate(position, point);
    if (found == 0) {
        return false;
    }
    // Reached only once a spot is found, so a failed warp leaves both path and position as they
    // were.
    ResetPath();
    Place(found, point);
    return true;
}

bool NavMeshAgent::SetDestination(const Vector3& target) {
    destination = target;
    return Plan();
}

bool NavMeshAgent::Plan() {
    if (!Locate() || !World().Query().CalculatePath(onMesh, destination, NavMesh::AllAreas, path)) {
        ResetPath();
        return false;
    }
    // Corner 0 is the start, so the walk heads for corner 1; a path of one corner gives min(1, 0)
    // = 0.
    nextCorner = std::min<std::size_t>(1, path.Corners.size() - 1);
    pathVersion = World().Version();
    return true;
}

void NavMeshAgent::ResetPath() {
    path.ClearCorners();
    nextCorner = 0;
}

void NavMeshAgent::OnEnable() {
    // Stand on the mesh from the start, as a walker placed a little above or beside it expects.
    if (Locate()) {
        Place(polygon, onMesh);
    }
}

void NavMeshAgent::OnDisable() {
    polygon = 0;
    ResetPath();
}

void NavMeshAgent::Update() {
    // Off the mesh the path is kept, and the walk resumes once Locate succeeds.
    if (!HasPath() || !Locate()) {
        return;
    }
    if (pathVersion != World().Version() && !Plan()) {
        return;
    }
    // At speed 3.5 a frame of 0.02 seconds allows 0.07 units. If the next corner is 0.05 away, the
    // remaining 0.02 goes toward the one after it.
    float budget = speed * Time::DeltaTime();
    while (budget > 0.0f) {
        const bool last = nextCorner + 1 >= path.Corners.size();
        Vector3 toCorner = path.Corners[nextCorner] - onMesh;
        // Distances are measured on the ground plane; Move finds the height from the mesh.
        toCorner.y = 0.0f;
        const float distance = glm::length(toCorner);
        const float remaining = distance - (last ? stoppingDistance : 0.0f);
        if (remaining <= CornerReached) {
            if (last) {
                ResetPath();
                return;
            }
            ++nextCorner;
            continue;
        }
        const float step = std::min(budget, remaining);
        Move(toCorner * (step / distance));
        // The whole step is charged even if an edge cut the move short, so a blocked agent cannot
        // keep the loop running.
        budget -= step;
    }
}

} // namespace engine
