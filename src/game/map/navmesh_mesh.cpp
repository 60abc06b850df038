/*
 * Deactivates the whole object in Awake, not just this component.
 */
#include "game/map/navmesh_mesh.h"

#include "engine/core/game_object.h"

namespace game {

void NavmeshMesh::Awake() { GetGameObject().SetActive(false); }

} // namespace game
