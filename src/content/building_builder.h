#pragma once

#include "content/design_data.h"
#include "content/island_design.h"
#include "engine/core/game_object.h"

namespace game {
class BuildingController;
} // namespace game

namespace content {

// One building of an island under `parent`, at its place and facing. It stays hidden until a finished
// tile makes it ready; then its site stands there (scaffold, the pieces that appear as items arrive,
// counters, and the stop point before it), and when everything has arrived the finished building
// takes its place with a pulse. A barrier is the other way round: it stands until paid for, loses a
// piece with each share delivered, and is gone when paid.
// `data` (which must outlive the scene) gives a hut's worker its harvest and upgrades.
game::BuildingController& BuildBuilding(engine::GameObject& parent, const BuildingDesign& design,
                                        const DesignData& data);

} // namespace content
