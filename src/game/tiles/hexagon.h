#pragma once

#include "engine/core/component.h"
#include "engine/math/vector.h"

namespace game {

// A level-editing aid on tile objects: keeps the tile on the island's hexagon grid every frame. The
// grid steps come from the tile's own mesh, which is modelled lying on its side: half its Y extent is
// the step along world X, half its X extent the step along world Z. The height is left alone.
class Hexagon : public engine::Behaviour {
public:
    // The nearest grid point to `position`, ties going to the even step (so a tile dragged exactly
    // half-way does not flicker between two places). A step of 0 leaves that axis alone.
    [[nodiscard]] static engine::Vector3 Snap(const engine::Vector3& position, float stepX, float stepZ);

protected:
    void Update() override;

private:
    // Warned once: the aid runs every frame.
    bool warnedNoMesh = false;
};

} // namespace game
