#pragma once

#include <string>

#include "engine/core/ref.h"
#include "game/missions/mission_info.h"

namespace game {

class BuildingController;

// Build a building: done when it is finished. The arrow points at its construction site.
class BuildingMissionInfo final : public MissionInfo {
public:
    // Authored.
    std::string BuildingKey;

    void BeginMission() override;
    void EndMission() override;
    [[nodiscard]] int GetCompletedCount(const MissionData& saved) override;
    [[nodiscard]] engine::Transform* GetFocusObject() const override;

protected:
    void AddTargetNeeds(MissionNeeds& needs) const override;

private:
    engine::Ref<BuildingController> building;
};

} // namespace game
