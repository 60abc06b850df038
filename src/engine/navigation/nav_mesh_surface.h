#pragma once

#include <vector>

#include "engine/core/component.h"

namespace engine {

class NavMeshSourceMesh;
class NavigationWorld;

// Builds navigation floor, at run time, from the source meshes on the active objects at and under this
// one. All surfaces feed the engine's one tiled mesh (NavigationWorld, whose settings give the walker's
// size). Switching a surface off takes its floor out of the mesh until it is switched on again.
class NavMeshSurface : public Behaviour {
public:
    // Rebuilds only the tiles under sources that appeared, went away, moved or changed since the last
    // build (all of its tiles the first time), so adding one piece of floor costs a tile or a few.
    void BuildNavMesh();
    // Tiles rebuilt by the last BuildNavMesh.
    [[nodiscard]] int RebuiltTileCount() const { return rebuiltTileCount; }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    static NavigationWorld& World();

    int rebuiltTileCount = 0;
    // Filled and emptied within one build; kept for its capacity.
    std::vector<NavMeshSourceMesh*> sources;
};

} // namespace engine
