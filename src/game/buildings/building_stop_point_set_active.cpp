/*
 * Finds the building by key in the given world, takes its first stop point and switches that
 * point's object, leaving at the first lookup that fails.
 */
#include "game/buildings/building_stop_point_set_active.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "game/buildings/building_controller.h"
#include "game/buildings/i_building_world.h"
#include "game/interaction/stop_point.h"

namespace game {

void BuildingStopPointSetActive::Execute(IBuildingWorld& world) const {
    BuildingController* building = world.FindBuilding(buildingKey);
    if (building == nullptr) {
        engine::Log::Error("stop point switch: no building \"" + buildingKey + "\"");
        return;
    }
    // Inactive objects must be searched too, or a stop point switched off earlier could not be
    // found to be switched on again.
    StopPoint* point = building->GetGameObject().GetComponentInChildren<StopPoint>(true);
    if (point == nullptr) {
        engine::Log::Error("stop point switch: building \"" + buildingKey + "\" has no stop point");
        return;
    }
    point->GetGameObject().SetActive(value);
}

} // namespace game
