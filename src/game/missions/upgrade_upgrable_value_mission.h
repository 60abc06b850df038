#pragma once

#include <string>

#include "engine/core/ref.h"
#include "game/missions/mission_info.h"

namespace game {

class BuildingController;
class UpgradeableValue;

// Buy an upgrade: the progress is the value's level counted from 1, so a target of 3 is reached at
// level index 2. The arrow points at the town hall, and the value's row in the upgrades window is
// highlighted until the mission ends.
class UpgradeUpgrableValueMission final : public MissionInfo {
public:
    // Authored. The value is design data that outlives the scene.
    const game::UpgradeableValue* UpgradeableValue = nullptr;
    std::string TownHallKey;

    void BeginMission() override;
    void EndMission() override;
    [[nodiscard]] int GetCompletedCount(const MissionData& saved) override;
    [[nodiscard]] engine::Transform* GetFocusObject() const override;

protected:
    void AddTargetNeeds(MissionNeeds& needs) const override;

private:
    void MarkInUpgradesWindow(bool isTarget) const;

    engine::Ref<BuildingController> townHall;
};

} // namespace game
