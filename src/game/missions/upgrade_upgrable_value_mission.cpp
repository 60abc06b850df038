/*
 * Measures mission progress by the current level of one upgradeable value and guides the player to
 * the place to raise it. BeginMission puts up the arrow and the row highlight, and EndMission
 * takes both down. Progress is read from the value on each request, so no count is kept here.
 */
#include "game/missions/upgrade_upgrable_value_mission.h"

#include "game/buildings/building_controller.h"
#include "game/missions/mission_targets.h"
#include "game/progression/upgradeable_value.h"
#include "game/screens/windows/upgrades_window.h"

namespace game {

void UpgradeUpgrableValueMission::BeginMission() {
    BuildingController* found = MissionTargets::FindBuilding(TownHallKey);
    // Assigned before the null test, so a failed search also replaces a ref kept from an earlier
    // run.
    townHall = MissionTargets::RefTo(found);
    if (found != nullptr) {
        MissionTargets::ShowArrow(MissionTargets::Point(found->Points(), 0), 0.0f);
    }
    MarkInUpgradesWindow(true);
}

void UpgradeUpgrableValueMission::EndMission() {
    MissionTargets::HideArrow();
    MarkInUpgradesWindow(false);
}

int UpgradeUpgrableValueMission::GetCompletedCount(const MissionData& /*saved*/) {
    // Levels bought before the mission began count too, as the saved data is ignored.
    return UpgradeableValue != nullptr ? UpgradeableValue->LevelIndex() + 1 : 0;
}

engine::Transform* UpgradeUpgrableValueMission::GetFocusObject() const { return MissionTargets::TransformOf(townHall); }

void UpgradeUpgrableValueMission::AddTargetNeeds(MissionNeeds& needs) const {
    needs.BuildingKeys.push_back(TownHallKey);
    if (UpgradeableValue != nullptr) {
        needs.UpgradeableValues.push_back(UpgradeableValue);
    }
}

void UpgradeUpgrableValueMission::MarkInUpgradesWindow(bool isTarget) const {
    // Without a window, a value or a row for it, the highlight is skipped.
    const UpgradesWindow* window = UpgradesWindow::Instance();
    UpgradeableValueDisplay* row =
        window != nullptr && UpgradeableValue != nullptr ? window->FindDisplay(*UpgradeableValue) : nullptr;
    if (row != nullptr) {
        row->SetIsMissionTarget(isTarget);
    }
}

} // namespace game
