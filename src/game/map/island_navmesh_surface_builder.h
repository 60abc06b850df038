#pragma once

#include "engine/core/component.h"
#include "framework/time/delay.h"

namespace game {

// Placed under an island's navigation surface: rebuilds the surface's mesh half a second after the last
// Build(), so a burst of changes (pieces popping in, a building finished) costs one rebuild. Off while
// no rebuild is due.
class IslandNavmeshSurfaceBuilder : public engine::Behaviour {
public:
    void Awake() override;
    void Update() override;

    // Asks for a rebuild 0.5 s of game time from now; a rebuild already asked for waits until then too.
    void Build();

private:
    Quillon::Delay delay;
};

} // namespace game
