/*
 * Replaces a source mesh's triangles or walkable flag and raises a version number with each
 * accepted change, so that readers can compare versions instead of triangles.
 */
#include "engine/navigation/nav_mesh_source_mesh.h"

#include <algorithm>
#include <string>

#include "engine/core/log.h"

namespace engine {

NavMeshSourceMesh::NavMeshSourceMesh(std::vector<Vector3> vertices, std::vector<int> indices, bool walkable)
    : walkable(walkable) {
    // A refused list leaves the object empty at version 1; an accepted one brings it to 2.
    SetTriangles(std::move(vertices), std::move(indices));
}

bool NavMeshSourceMesh::SetTriangles(std::vector<Vector3> newVertices, std::vector<int> newIndices) {
    const int vertexCount = static_cast<int>(newVertices.size());
    const bool inRange =
        std::all_of(newIndices.begin(), newIndices.end(), [vertexCount](int i) { return i >= 0 && i < vertexCount; });
    // Four indices, or an index of 3 over 3 vertices, are refused before anything is moved, so the
    // version stays too.
    if (newIndices.size() % 3 != 0 || !inRange) {
        // Not attached yet when called from the constructor, so the object cannot always be named.
        Log::Error("NavMeshSourceMesh: refused " + std::to_string(newIndices.size()) + " indices over " +
                   std::to_string(vertexCount) + " vertices (three per triangle, each naming a vertex)");
        return false;
    }
    vertices = std::move(newVertices);
    indices = std::move(newIndices);
    ++version;
    return true;
}

void NavMeshSourceMesh::SetWalkable(bool value) {
    if (walkable != value) {
        walkable = value;
        ++version;
    }
}

} // namespace engine
