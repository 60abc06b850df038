/*
 * Passes the static mesh queries on to the running engine's navigation world, keeping no state
 * here.
 */
#include "engine/navigation/nav_mesh.h"

#include "engine/core/runtime.h"
#include "engine/navigation/nav_query.h"
#include "engine/navigation/navigation_world.h"

namespace engine {

namespace {

// Looked up on each call, so no reference outlives the runtime it came from.
NavQuery& Query() { return Runtime::Current().Service<NavigationWorld>().Query(); }

} // namespace

bool NavMesh::SamplePosition(const Vector3& sourcePosition, NavMeshHit& hit, float maxDistance, int areaMask) {
    // The query takes its result last, unlike this method.
    return Query().SamplePosition(sourcePosition, maxDistance, areaMask, hit);
}

bool NavMesh::CalculatePath(const Vector3& sourcePosition, const Vector3& targetPosition, int areaMask,
                            NavMeshPath& path) {
    return Query().CalculatePath(sourcePosition, targetPosition, areaMask, path);
}

} // namespace engine
