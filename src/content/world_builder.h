#pragma once

#include "content/design_data.h"
#include "engine/core/scene.h"

namespace game {
class WorldController;
} // namespace game

namespace content {

// The world of the design's islands: under one world controller, each island as an object named after
// it, placed where its file says, with its walkable floor, tiles, buildings, trees and rocks, lying
// items and docks, and the boats between the islands. What stands on a tile goes under the tile's
// ground, so it appears with the tile. `design` must outlive the scene.
game::WorldController& BuildWorld(engine::Scene& scene, const DesignData& design);

} // namespace content
