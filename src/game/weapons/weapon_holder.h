#pragma once

#include "game/design/weapon_type.h"

namespace game {

// What progression needs to know about the player's tools. The player's weapon controller
// implements it and registers itself as the current provider while it exists (and clears it
// when it goes).
class IWeaponHolder {
public:
    virtual ~IWeaponHolder() = default;

    // True when the holder carries a tool whose kind has the same WeaponName.
    [[nodiscard]] virtual bool HasWeapon(const WeaponType& weaponType) const = 0;

    [[nodiscard]] static IWeaponHolder* Current() { return current; }
    static void SetCurrent(IWeaponHolder* holder) { current = holder; }

    // Asks the current provider; with none, the player holds no tool, so the answer is false.
    [[nodiscard]] static bool CurrentHasWeapon(const WeaponType& weaponType) {
        return current != nullptr && current->HasWeapon(weaponType);
    }

private:
    inline static IWeaponHolder* current = nullptr;
};

} // namespace game
