#pragma once

#include "game/design/item_type.h"
#include "game/market/market_building.h"
#include "game/missions/building_flight_count_mission.h"

namespace game {

// Sell at a market: every unit the market takes in counts, whatever its kind, sold at its point or
// through its window.
class SellItemMission final : public BuildingFlightCountMission {
public:
    // Authored, for the mission's text; the count does not look at it.
    const ItemType* TakeItemType = nullptr;

    SellItemMission() = default;
    // The market's listener holds this mission's address.
    SellItemMission(const SellItemMission&) = delete;
    SellItemMission& operator=(const SellItemMission&) = delete;
    ~SellItemMission() override { StopListening(); }

    void BeginMission() override;
    void EndMission() override;

protected:
    void AddTargetNeeds(MissionNeeds& needs) const override;

private:
    void StopListening();

    engine::Ref<MarketBuilding> market;
    engine::Event<const ItemType&, int>::ListenerId saleListener = 0;
};

} // namespace game
