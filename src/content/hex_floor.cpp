/*
 * Builds a tile's walkable hexagon as a flat mesh, a centre vertex and six corners on a circle,
 * and hands it to the tile's navigation source component.
 */
#include "content/hex_floor.h"

#include <cmath>
#include <utility>
#include <vector>

#include <glm/trigonometric.hpp>

#include "engine/navigation/nav_mesh_source_mesh.h"

namespace content {

void AddHexFloor(engine::GameObject& tile, float radius) {
    // The centre takes index 0, so corner n sits at index n + 1.
    std::vector<engine::Vector3> vertices{engine::Vector3(0.0f)};
    std::vector<int> indices;
    for (int corner = 0; corner < 6; ++corner) {
        const float radians = glm::radians(60.0f * static_cast<float>(corner));
        vertices.emplace_back(radius * std::cos(radians), 0.0f, radius * std::sin(radians));
        // A fan around the centre, clockwise seen from above, as floors face up.
        indices.insert(indices.end(), {0, 1 + (corner + 1) % 6, 1 + corner});
    }
    tile.AddComponent<engine::NavMeshSourceMesh>(std::move(vertices), std::move(indices));
}

} // namespace content
