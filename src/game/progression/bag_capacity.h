#pragma once

#include "game/progression/upgradeable_value.h"

namespace game {

// The player's bag capacity; the bag uses the integer part of Value. Always on offer.
class BagCapacity final : public UpgradeableValue {
public:
    using UpgradeableValue::UpgradeableValue;

    [[nodiscard]] bool IsLock() const override { return false; }
};

} // namespace game
