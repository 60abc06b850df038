#include "game/map/island_nav_mesh.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/graphics/mesh_filter.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/navigation/nav_mesh_source_mesh.h"
#include "engine/navigation/nav_mesh_surface.h"

namespace game {

namespace {

// The navigation source made from its object's drawn mesh, told apart from authored sources.
class DrawnMeshNavSource : public engine::NavMeshSourceMesh {
public:
    // Copies `mesh` (none: no triangles) unless it is the one copied last; copying again would make the
    // surface rebuild the tiles under an unchanged mesh.
    void Mirror(const std::shared_ptr<const engine::Mesh>& mesh) {
        if (mesh == mirrored) {
            return;
        }
        mirrored = mesh;
        std::vector<engine::Vector3> vertices;
        std::vector<int> indices;
        if (mesh) {
            vertices = mesh->Positions();
            const std::vector<std::uint32_t>& drawn = mesh->Indices();
            indices.reserve(drawn.size());
            // Drawn faces run counter-clockwise seen from outside; navigation floor is wound the other
            // way round (clockwise seen from above), so each triangle's last two corners swap.
            for (std::size_t corner = 0; corner + 2 < drawn.size(); corner += 3) {
                indices.insert(indices.end(), {static_cast<int>(drawn[corner]), static_cast<int>(drawn[corner + 2]),
                                               static_cast<int>(drawn[corner + 1])});
            }
        }
        SetTriangles(std::move(vertices), std::move(indices));
    }

private:
    std::shared_ptr<const engine::Mesh> mirrored;
};

void MirrorDrawnMesh(engine::MeshFilter& filter) {
    engine::GameObject& object = filter.GetGameObject();
    auto* mirror = object.GetComponent<DrawnMeshNavSource>();
    if (mirror == nullptr) {
        if (object.GetComponent<engine::NavMeshSourceMesh>() != nullptr) {
            return;
        }
        mirror = &object.AddComponent<DrawnMeshNavSource>();
    }
    const auto* renderer = object.GetComponent<engine::MeshRenderer>();
    const bool drawn = renderer != nullptr && renderer->IsEnabled();
    mirror->Mirror(drawn ? filter.SharedMesh() : nullptr);
}

} // namespace

int BuildIslandNavMesh(engine::NavMeshSurface& surface) {
    std::vector<engine::MeshFilter*> filters;
    surface.GetGameObject().GetComponentsInChildren(filters, false);
    for (engine::MeshFilter* filter : filters) {
        MirrorDrawnMesh(*filter);
    }
    surface.BuildNavMesh();
    return surface.RebuiltTileCount();
}

} // namespace game
