#pragma once

#include "engine/core/component.h"
#include "game/design/weapon_type.h"
#include "game/progression/upgradeable_value.h"

namespace game {

// A tool the character carries, on the tool's model object (a child of the character). The
// character's weapon controller shows it while it is the tool in use and hides it otherwise.
class Weapon : public engine::Behaviour {
public:
    // Set in the scene. Both are design data assets that outlive the scene; the value may be null.
    const game::WeaponType* WeaponType = nullptr;
    // Its current Value is the swing animation's speed.
    game::UpgradeableValue* UpgradableValue = nullptr;

    // The speed the swing plays at: the upgradeable value's current Value, or 1 without one.
    [[nodiscard]] float AttackSpeed() const { return UpgradableValue != nullptr ? UpgradableValue->Value() : 1.0f; }
};

} // namespace game
