#pragma once

#include <vector>

#include "engine/math/vector.h"

namespace engine {

enum class NavMeshPathStatus {
    // The path reaches the target.
    PathComplete,
    // The target cannot be reached; the path ends at the reachable point nearest to it.
    PathPartial,
    // No path: an end is off the mesh, or nothing was computed yet.
    PathInvalid,
};

// The corners of a computed path, its start and end included. Keep one and pass it to every query: the
// corner list is sized for the longest path on the first query and keeps its capacity after that.
struct NavMeshPath {
    std::vector<Vector3> Corners;
    NavMeshPathStatus Status = NavMeshPathStatus::PathInvalid;

    void ClearCorners() {
        Corners.clear();
        Status = NavMeshPathStatus::PathInvalid;
    }
};

} // namespace engine
