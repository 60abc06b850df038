#pragma once

#include "game/progression/worker_upgradeable_value.h"

namespace game {

// The swing speed of one hut's worker's tool.
class WorkerWeaponSpeed final : public WorkerUpgradeableValue {
public:
    using WorkerUpgradeableValue::WorkerUpgradeableValue;
};

} // namespace game
