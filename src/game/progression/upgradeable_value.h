#pragma once

#include <string>

#include "engine/core/event.h"
#include "game/design/level_requirement_info.h"
#include "game/design/level_requirement_list.h"

namespace game {

// A number the player raises by paying items, one level at a time along its level table.
// The authored fields come from design data; the level is run-time state that starts at 0 each
// launch and is restored from the saved record by name.
//
// A missing or empty table is treated as a table of one level worth nothing: Value and NextValue
// are 0, LevelInfo has no price and the value is always at its maximum.
class UpgradeableValue {
public:
    UpgradeableValue(std::string valueName, std::string islandName,
                     const game::LevelRequirementList* levelRequirementList);
    virtual ~UpgradeableValue() = default;

    // Listeners hold on to the value itself, so it never moves.
    UpgradeableValue(const UpgradeableValue&) = delete;
    UpgradeableValue& operator=(const UpgradeableValue&) = delete;

    [[nodiscard]] int LevelIndex() const { return level; }
    [[nodiscard]] bool IsMaxLevel() const;
    // A locked value is shown as locked and cannot be bought.
    [[nodiscard]] virtual bool IsLock() const = 0;
    [[nodiscard]] float Value() const;
    // The value one level up; at the last level this is the last level's value again.
    [[nodiscard]] float NextValue() const;
    // The current level's entry, whose price is that of going to the next level.
    [[nodiscard]] const LevelRequirementInfo& LevelInfo() const;

    // Clamps to the table and raises OnValueChanged, also when the level stays the same.
    void SetLevel(int newLevel);
    void Upgrade() { SetLevel(level + 1); }

    std::string ValueName;
    // The island whose upgrades window offers this value; empty means every island.
    std::string IslandName;
    const game::LevelRequirementList* LevelRequirementList;
    engine::Event<UpgradeableValue&> OnValueChanged;

private:
    [[nodiscard]] int LevelCount() const;
    [[nodiscard]] const LevelRequirementInfo& LevelAt(int index) const;

    int level = 0;
};

} // namespace game
