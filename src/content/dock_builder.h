#pragma once

#include <string>
#include <vector>

#include "content/island_design.h"
#include "engine/core/game_object.h"

namespace game {
class DockController;
class IslandController;
} // namespace game

namespace content {

// A dock of a built island, found by island and key, and where its boat lies.
struct BuiltDock {
    int islandIndex = 0;
    std::string key;
    game::DockController* dock = nullptr;
    engine::GameObject* berth = nullptr;
};

// A jetty reaching out to sea from its place on the tile whose ground is `tileGround`, walkable, with
// the stop point where an idle player sets off and the spot they are set down at when a boat brings
// them.
BuiltDock BuildDock(engine::GameObject& tileGround, int islandIndex, const DockDesign& design);

// One boat for each pair of docks joined by a route (a route back along the same pair is the same
// boat), under `world`, its route known to the islands at both ends. The islands are in index order.
void BuildBoatRoutes(engine::GameObject& world, const std::vector<IslandDesign>& designs,
                     const std::vector<game::IslandController*>& islands, const std::vector<BuiltDock>& docks);

} // namespace content
