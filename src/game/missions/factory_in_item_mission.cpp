/*
 * Begins counting the units delivered to one factory, first the input it holds and then the
 * flights taking off toward its requirement's receiver.
 */
#include "game/missions/factory_in_item_mission.h"

#include "engine/core/game_object.h"
#include "game/buildings/building_controller.h"
#include "game/missions/mission_targets.h"
#include "game/production/factory_building.h"
#include "game/requirements/item_requirement_controller.h"

namespace game {

void FactoryInItemMission::BeginMission() {
    // Must come before Add, since it empties the counter and would wipe out the held input. With 3
    // units held and 2 flown in later, the counter gives 5.
    BuildingController* building = FindTarget();
    if (building == nullptr) {
        return;
    }
    const engine::GameObject& object = building->GetGameObject();
    if (auto* factory = object.GetComponent<FactoryBuilding>()) {
        counter.Add(factory->FactoryData().InItemCount);
    }
    const auto* requirement = object.GetComponent<ItemRequirementController>();
    if (ItemReceiver* receiver = requirement != nullptr ? requirement->ItemReceiver() : nullptr) {
        counter.Listen(*receiver, FlightCounter::Moment::ReceiveStart);
    }
    MissionTargets::ShowArrow(MissionTargets::Point(building->Points(), 0), 0.0f);
}

} // namespace game
