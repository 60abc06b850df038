#pragma once

#include <string>
#include <utility>

#include "game/progression/upgradeable_value.h"
#include "game/world/building_lookup.h"

namespace game {

// A capacity or production figure of a building; on offer once that building is completed.
class BuildingUpgradeableValue final : public UpgradeableValue {
public:
    BuildingUpgradeableValue(std::string valueName, std::string islandName,
                             const game::LevelRequirementList* levelRequirementList, std::string buildingKey)
        : UpgradeableValue(std::move(valueName), std::move(islandName), levelRequirementList),
          buildingKey(std::move(buildingKey)) {}

    [[nodiscard]] bool IsLock() const override { return !IBuildingLookup::CurrentHasCompleted(buildingKey); }
    [[nodiscard]] const std::string& BuildingKey() const { return buildingKey; }

private:
    std::string buildingKey;
};

} // namespace game
