#pragma once

#include "engine/core/game_object.h"

namespace content {

// Gives a tile's object the walkable floor of its top face: a flat-top hexagon of `radius` at the
// object's height, for the navigation surface above it to build from.
void AddHexFloor(engine::GameObject& tile, float radius);

} // namespace content
