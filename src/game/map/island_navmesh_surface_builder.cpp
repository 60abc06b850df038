/*
 * Delays navigation rebuilds by using the component's enabled state as the pending flag. Build
 * restarts the delay and enables it; Update waits, rebuilds the nearest surface at or above the
 * object, then disables it again.
 */
#include "game/map/island_navmesh_surface_builder.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/navigation/nav_mesh_surface.h"
#include "game/map/island_nav_mesh.h"

namespace game {

namespace {
constexpr float RebuildDelaySeconds = 0.5f;
} // namespace

void IslandNavmeshSurfaceBuilder::Awake() { SetEnabled(false); }

void IslandNavmeshSurfaceBuilder::Build() {
    delay.Start();
    SetEnabled(true);
}

void IslandNavmeshSurfaceBuilder::Update() {
    if (!delay.IsTimeOut(RebuildDelaySeconds)) {
        return;
    }
    if (auto* surface = GetGameObject().GetComponentInParent<engine::NavMeshSurface>()) {
        BuildIslandNavMesh(*surface);
        engine::Log::Info("BuildNavMesh");
    } else {
        engine::Log::Error("IslandNavmeshSurfaceBuilder: no NavMeshSurface at or above \"" +
                           GetGameObject().Name() + "\"");
    }
    // Reached without a surface too, so the error is logged once per request instead of every
    // frame.
    delay.Stop();
    SetEnabled(false);
}

} // namespace game
