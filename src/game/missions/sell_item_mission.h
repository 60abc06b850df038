#pragma once

#include "game/design/item_type.h"
#include "game/missions/building_flight_count_mission.h"

namespace game {

// Sell at a market: every unit that lands at the market counts, whatever its kind.
class SellItemMission final : public BuildingFlightCountMission {
public:
    // Authored, for the mission's text; the count does not look at it.
    const ItemType* TakeItemType = nullptr;

    void BeginMission() override;

protected:
    void AddTargetNeeds(MissionNeeds& needs) const override;
};

} // namespace game
