#pragma once

namespace engine {
class NavMeshSurface;
}

namespace game {

// Rebuilds an island's navigation floor from what is drawn on it: every mesh drawn at or under the
// surface (an enabled MeshRenderer beside a MeshFilter, on an active object) is first mirrored into a
// navigation source on its object, walkable where it is flat enough and blocking elsewhere. Objects that
// carry a navigation source of their own keep it. A mirror is copied again only when its object's drawn
// mesh changed, so the rebuild touches only the tiles under what changed. Returns the tiles rebuilt.
int BuildIslandNavMesh(engine::NavMeshSurface& surface);

} // namespace game
