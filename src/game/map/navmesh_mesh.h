#pragma once

#include "engine/core/component.h"

namespace game {

// Marks an auxiliary mesh that only shapes the island's authored navigation floor: it switches its
// object off when created, so the mesh is never drawn nor walked on in the game.
class NavmeshMesh : public engine::Behaviour {
public:
    void Awake() override;
};

} // namespace game
