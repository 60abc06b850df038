#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/quaternion.h"
#include "engine/math/vector.h"
#include "engine/navigation/nav_box.h"

namespace engine {

class NavMeshSourceMesh;

// One source mesh as a surface last built it: its triangles in world space, each marked floor or
// blocker, and what it was baked from, to tell later whether it changed.
struct NavSourceSnapshot {
    struct Placement {
        Vector3 position{0.0f};
        Quaternion rotation{1.0f, 0.0f, 0.0f, 0.0f};
        Vector3 scale{1.0f};
        bool operator==(const Placement&) const = default;
    };

    std::uint64_t id = 0;
    std::uint64_t version = 0;
    Placement placement;
    NavBox bounds;
    std::vector<float> vertices; // x, y, z per vertex
    std::vector<int> indices;
    // One Recast area per triangle: walkable, or null for a blocker or a slope too steep.
    std::vector<unsigned char> areas;
};

// The world-space triangles one surface builds from, kept between builds so that a rebuild bakes again
// only the sources that changed and knows which parts of the world they cover.
class NavMeshGeometry {
public:
    // Takes the surface's current sources (reordered here). Appends to `changed` the old and new bounds of
    // every source that appeared, went away, moved or changed its triangles.
    void Update(std::vector<NavMeshSourceMesh*>& sources, float walkableSlopeDegrees, std::vector<NavBox>& changed);
    // Appends the bounds of every source, as when the whole surface appears or goes away.
    void AppendBounds(std::vector<NavBox>& out) const;

    [[nodiscard]] const std::vector<NavSourceSnapshot>& Sources() const { return sources; }

private:
    std::vector<NavSourceSnapshot> sources; // ordered by id
};

} // namespace engine
