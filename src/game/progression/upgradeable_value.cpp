/*
 * Keeps a level index and turns it into table entries. Value, NextValue and LevelInfo all read
 * through LevelAt, and each level change goes through SetLevel, which clamps first and then tells
 * the listeners.
 */
#include "game/progression/upgradeable_value.h"

#include <algorithm>
#include <utility>

namespace game {

UpgradeableValue::UpgradeableValue(std::string valueName, std::string islandName,
                                   const game::LevelRequirementList* levelRequirementList)
    : ValueName(std::move(valueName)), IslandName(std::move(islandName)),
      LevelRequirementList(levelRequirementList) {}

// With five levels this holds from index 4; with no table the bound is -1, so level 0 already
// counts as the last.
bool UpgradeableValue::IsMaxLevel() const { return level >= LevelCount() - 1; }

float UpgradeableValue::Value() const { return LevelAt(level).Value; }

float UpgradeableValue::NextValue() const { return LevelAt(level + 1).Value; }

const LevelRequirementInfo& UpgradeableValue::LevelInfo() const { return LevelAt(level); }

void UpgradeableValue::SetLevel(int newLevel) {
    // The inner max keeps the upper bound at 0 for an empty table, since std::clamp needs low <=
    // high.
    level = std::clamp(newLevel, 0, std::max(LevelCount() - 1, 0));
    if (OnValueChanged.HasListeners()) {
        OnValueChanged.Invoke(*this);
    }
}

int UpgradeableValue::LevelCount() const {
    return LevelRequirementList == nullptr ? 0 : static_cast<int>(LevelRequirementList->Levels.size());
}

// Clamped on every read as well, so that a table swapped for a shorter one is never read past
// its end.
const LevelRequirementInfo& UpgradeableValue::LevelAt(int index) const {
    static const LevelRequirementInfo none{};
    const int count = LevelCount();
    if (count == 0) {
        return none;
    }
    return LevelRequirementList->Levels[static_cast<std::size_t>(std::clamp(index, 0, count - 1))];
}

} // namespace game
