#pragma once

#include <string>
#include <utility>

#include "game/progression/upgradeable_value.h"
#include "game/world/building_lookup.h"

namespace game {

// The common part of the values that belong to the worker of one worker hut: they are on offer
// once that hut is completed, since only then does its worker exist.
class WorkerUpgradeableValue : public UpgradeableValue {
public:
    WorkerUpgradeableValue(std::string valueName, std::string islandName,
                           const game::LevelRequirementList* levelRequirementList, std::string workerHomeBuildingKey)
        : UpgradeableValue(std::move(valueName), std::move(islandName), levelRequirementList),
          workerHomeBuildingKey(std::move(workerHomeBuildingKey)) {}

    // The key of the hut whose worker the value belongs to.
    [[nodiscard]] const std::string& WorkerHomeBuildingKey() const { return workerHomeBuildingKey; }

    [[nodiscard]] bool IsLock() const override {
        return !IBuildingLookup::CurrentHasCompleted(workerHomeBuildingKey);
    }

private:
    std::string workerHomeBuildingKey;
};

} // namespace game
