/*
 * Hands a surface's source meshes and its on or off state to the shared NavigationWorld, which
 * knows each surface by its creation index.
 */
#include "engine/navigation/nav_mesh_surface.h"

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/navigation/nav_mesh_source_mesh.h"
#include "engine/navigation/navigation_world.h"

namespace engine {

NavigationWorld& NavMeshSurface::World() { return Runtime::Current().Service<NavigationWorld>(); }

void NavMeshSurface::BuildNavMesh() {
    sources.clear();
    GetGameObject().GetComponentsInChildren(sources, false);
    // The state goes along because a surface built while switched off must not put floor in the
    // mesh.
    rebuiltTileCount = World().BuildSurface(CreationIndex(), sources, IsActiveAndEnabled());
    sources.clear();
}

void NavMeshSurface::OnEnable() { World().SetSurfaceEnabled(CreationIndex(), true); }

void NavMeshSurface::OnDisable() { World().SetSurfaceEnabled(CreationIndex(), false); }

void NavMeshSurface::OnDestroy() { World().RemoveSurface(CreationIndex()); }

} // namespace engine
