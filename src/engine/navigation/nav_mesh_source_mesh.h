#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "engine/math/vector.h"

namespace engine {

// Triangles, in this object's local space, that shape the navigation mesh of every surface at or above
// this object. Walkable triangles become floor where they are flat enough; the others only block.
// A floor's triangles run clockwise seen from above (the engine's front-face order), so that their
// normal points up. The renderer's mesh filter can hand its mesh over here; surfaces see the change at
// their next build.
class NavMeshSourceMesh : public Component {
public:
    NavMeshSourceMesh() = default;
    NavMeshSourceMesh(std::vector<Vector3> vertices, std::vector<int> indices, bool walkable = true);

    // Three indices per triangle. Triangles that name a missing vertex are refused as a whole (logged,
    // the previous ones kept), since the voxeliser would read past the vertices.
    bool SetTriangles(std::vector<Vector3> newVertices, std::vector<int> newIndices);
    [[nodiscard]] const std::vector<Vector3>& Vertices() const { return vertices; }
    [[nodiscard]] const std::vector<int>& Indices() const { return indices; }

    [[nodiscard]] bool IsWalkable() const { return walkable; }
    void SetWalkable(bool value);

    // Changes whenever the triangles or the flag change, so a surface can tell which tiles to rebuild.
    [[nodiscard]] std::uint64_t Version() const { return version; }

private:
    std::vector<Vector3> vertices;
    std::vector<int> indices;
    bool walkable = true;
    std::uint64_t version = 1;
};

} // namespace engine
