#pragma once

#include "engine/core/component.h"
#include "engine/core/event.h"

namespace game {

// One visible piece of a tile. Its events are bound in the scene to effects.
class TileMesh : public engine::Behaviour {
public:
    // Raised when the tile is finished, before any piece grows.
    engine::Event<> OnCompletedBeginEvent;
    // Raised when this piece has grown to full size.
    engine::Event<> OnCompletedEndEvent;
};

} // namespace game
