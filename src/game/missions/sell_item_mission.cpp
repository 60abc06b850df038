/*
 * Counts units through the market's sale event, which feeds the counter shared with the base
 * class. The listener lives from begin to end, and StopListening is the one place that removes it.
 */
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
    // Drops any earlier listener first, since a second begin would otherwise count each sale
    // twice.
    StopListening();
    if (auto* found = building->GetGameObject().GetComponent<MarketBuilding>()) {
        market = found->SelfRef<MarketBuilding>();
        // Adds units, not sales: one sale of 3 adds 3.
        saleListener = found->OnSaleEvent().AddListener([this](const ItemType& /*sold*/, int count) { counter.Add(count); });
    }
}

void SellItemMission::EndMission() {
    StopListening();
    BuildingFlightCountMission::EndMission();
}

void SellItemMission::StopListening() {
    // Harmless to call again, as the destructor does after EndMission: the reference is empty by
    // then.
    if (MarketBuilding* listened = market.Get()) {
        listened->OnSaleEvent().RemoveListener(saleListener);
    }
    market.Reset();
    saleListener = 0;
}

void SellItemMission::AddTargetNeeds(MissionNeeds& needs) const {
    BuildingFlightCountMission::AddTargetNeeds(needs);
    if (TakeItemType != nullptr) {
        needs.ItemTypes.push_back(TakeItemType);
    }
}

} // namespace game
