/*
 * Begins counting a factory's output as it flies to the player, by listening on the player's
 * receiver and not on the factory. Without a building nothing is heard or shown.
 */
#include "game/missions/factory_out_item_mission.h"

#include "engine/core/game_object.h"
#include "game/buildings/building_controller.h"
#include "game/characters/character_controller.h"
#include "game/missions/mission_targets.h"
#include "game/production/factory_building.h"

namespace game {

void FactoryOutItemMission::BeginMission() {
    BuildingController* building = FindTarget();
    if (building == nullptr) {
        return;
    }
    const auto* factory = building->GetGameObject().GetComponent<FactoryBuilding>();
    const CharacterController* player = CharacterController::Instance();
    auto* receiver = player != nullptr ? player->GetGameObject().GetComponent<ItemReceiver>() : nullptr;
    // Without an output item nothing could count; the arrow still shows the way.
    if (factory != nullptr && factory->OutItem != nullptr && receiver != nullptr) {
        // Nothing is added up front, so output the player already carries does not count. A unit
        // counts when its flight starts, before it lands.
        counter.Listen(*receiver, FlightCounter::Moment::ReceiveStart, factory->OutItem);
    }
    MissionTargets::ShowArrow(MissionTargets::Point(building->Points(), 1), 0.0f);
}

} // namespace game
