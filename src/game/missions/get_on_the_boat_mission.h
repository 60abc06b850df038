#pragma once

#include <string>

#include "engine/core/ref.h"
#include "game/missions/mission_info.h"

namespace game {

class StopPoint;

// Take the boat: done once the player rides a boat or has reached another island. The arrow stands
// over the dock's stop point.
class GetOnTheBoatMission final : public MissionInfo {
public:
    // Authored: the key the dock is registered under as a building.
    std::string dockKey;

    void BeginMission() override;
    void EndMission() override;
    [[nodiscard]] int GetCompletedCount(const MissionData& saved) override;
    [[nodiscard]] engine::Transform* GetFocusObject() const override;

protected:
    void AddTargetNeeds(MissionNeeds& needs) const override;

private:
    engine::Ref<StopPoint> stopPoint;
};

} // namespace game
