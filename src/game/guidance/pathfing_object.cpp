/*
 * Asks the blocking component afresh at each call, so a completed building opens the way without
 * any notification.
 */
#include "game/guidance/pathfing_object.h"

#include "game/guidance/i_blocking_building.h"

namespace game {

bool PathfingObject::IsBlocking() const {
    const auto* building = dynamic_cast<const IBlockingBuilding*>(block.Get());
    return building != nullptr && !building->IsCompleted();
}

} // namespace game
