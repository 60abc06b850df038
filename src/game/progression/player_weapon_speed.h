#pragma once

#include <string>
#include <utility>

#include "game/design/weapon_type.h"
#include "game/progression/upgradeable_value.h"
#include "game/weapons/weapon_holder.h"

namespace game {

// The swing speed of one of the player's tool kinds; on offer once the player has such a tool.
class PlayerWeaponSpeed final : public UpgradeableValue {
public:
    // weaponType is a design data asset and outlives the value.
    PlayerWeaponSpeed(std::string valueName, std::string islandName,
                      const game::LevelRequirementList* levelRequirementList, const WeaponType& weaponType)
        : UpgradeableValue(std::move(valueName), std::move(islandName), levelRequirementList),
          weaponType(&weaponType) {}

    [[nodiscard]] bool IsLock() const override { return !IWeaponHolder::CurrentHasWeapon(*weaponType); }
    // The tool kind whose swing this value speeds up.
    [[nodiscard]] const game::WeaponType& GetWeaponType() const { return *weaponType; }

private:
    const WeaponType* weaponType;
};

} // namespace game
