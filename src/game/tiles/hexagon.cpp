/*
 * Reads the tile's mesh bounds each frame, derives the two grid steps from them and moves the tile
 * to the nearest grid point.
 */
#include "game/tiles/hexagon.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/graphics/mesh_filter.h"

namespace game {

namespace {

// std::nearbyint under the default rounding mode takes ties to the even neighbour.
float SnapAxis(float value, float step) { return step != 0.0f ? step * std::nearbyint(value / step) : value; }

} // namespace

// With a step of 2, both 3 and 5 are half-way (1.5 and 2.5 steps) and both land on 4, the even
// step 2.
engine::Vector3 Hexagon::Snap(const engine::Vector3& position, float stepX, float stepZ) {
    return {SnapAxis(position.x, stepX), position.y, SnapAxis(position.z, stepZ)};
}

void Hexagon::Update() {
    const auto* mesh = GetGameObject().GetComponent<engine::MeshFilter>();
    if (mesh == nullptr || !mesh->SharedMesh()) {
        if (!warnedNoMesh) {
            engine::Log::Warning("hexagon on \"" + GetGameObject().Name() + "\": no mesh to take the grid step from");
            warnedNoMesh = true;
        }
        return;
    }
    const engine::Vector3 size = mesh->Bounds().Size();
    engine::Transform& transform = GetGameObject().GetTransform();
    // The axes cross over: a mesh measuring 4 along X and 2 along Y gives a step of 1 along world
    // X and 2 along world Z.
    transform.SetPosition(Snap(transform.Position(), size.y * 0.5f, size.x * 0.5f));
}

} // namespace game
