/*
 * Checks a tool kind against each kind the object lists, so an empty list accepts no tool.
 */
#include "game/weapons/damagable_object.h"

#include <algorithm>

namespace game {

bool DamagableObject::AcceptsWeapon(const game::WeaponType& weaponType) const {
    return std::any_of(WeaponTypes.begin(), WeaponTypes.end(),
                       [&](const game::WeaponType* kind) { return IsSameWeapon(kind, weaponType); });
}

} // namespace game
