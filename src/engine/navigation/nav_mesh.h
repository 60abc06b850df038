#pragma once

#include <limits>

#include "engine/math/vector.h"
#include "engine/navigation/nav_mesh_path.h"

namespace engine {

struct NavMeshHit {
    Vector3 Position{0.0f};
    float Distance = std::numeric_limits<float>::infinity();
    bool Hit = false;
};

// Queries over the navigation mesh of the running engine (every built surface at once). Area masks
// select polygons by area: bit n stands for area n.
class NavMesh {
public:
    static constexpr int AllAreas = -1;
    // The area of all floor the surfaces build.
    static constexpr int WalkableArea = 0;

    // The point of the mesh nearest to `sourcePosition`, if one lies within `maxDistance`.
    [[nodiscard]] static bool SamplePosition(const Vector3& sourcePosition, NavMeshHit& hit, float maxDistance,
                                             int areaMask);
    // Fills `path` with the corners from the source to the target; true for a complete or partial path.
    // Both ends must lie on the mesh, within a walker's reach (twice its radius across, its height up or
    // down); sample them first to start from further away.
    static bool CalculatePath(const Vector3& sourcePosition, const Vector3& targetPosition, int areaMask,
                              NavMeshPath& path);
};

} // namespace engine
