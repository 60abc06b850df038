#pragma once

#include <string>

#include "engine/core/ref.h"
#include "game/missions/flight_counter.h"
#include "game/missions/mission_info.h"

namespace game {

class BuildingController;

// The common part of the missions about one building that count item flights (into a factory, out of
// it, into a market): the progress is the saved count plus what has been heard since, and the camera
// shows the building.
class BuildingFlightCountMission : public MissionInfo {
public:
    // Authored.
    std::string BuildingKey;

    void EndMission() override;
    [[nodiscard]] int GetCompletedCount(const MissionData& saved) override;
    [[nodiscard]] engine::Transform* GetFocusObject() const override;

protected:
    void AddTargetNeeds(MissionNeeds& needs) const override;

    // Looks the building up afresh and drops what an earlier run heard; null without the building.
    BuildingController* FindTarget();

    FlightCounter counter;

private:
    engine::Ref<BuildingController> building;
};

} // namespace game
