#pragma once

#include "game/progression/worker_upgradeable_value.h"

namespace game {

// The bag capacity of one hut's worker; the worker's bag uses the integer part of Value.
class WorkerBagCapacity final : public WorkerUpgradeableValue {
public:
    using WorkerUpgradeableValue::WorkerUpgradeableValue;
};

} // namespace game
