#include "game/missions/sell_item_mission.h"

#include "engine/core/game_object.h"
#include "game/buildings/building_controller.h"
#include "game/market/market_building.h"
#include "game/missions/mission_targets.h"

namespace game {

void SellItemMission::BeginMission() {
    BuildingController* building = FindTarget();
    if (building == nullptr) {
        return;
    }
    MissionTargets::ShowArrow(MissionTargets::Point(building->Points(), 0), 0.0f);
    const auto* market = building->GetGameObject().GetComponent<MarketBuilding>();
    if (ItemReceiver* receiver = market != nullptr ? market->ItemReceiver() : nullptr) {
        counter.Listen(*receiver, FlightCounter::Moment::ReceiveEnd);
    }
}

void SellItemMission::AddTargetNeeds(MissionNeeds& needs) const {
    BuildingFlightCountMission::AddTargetNeeds(needs);
    if (TakeItemType != nullptr) {
        needs.ItemTypes.push_back(TakeItemType);
    }
}

} // namespace game
