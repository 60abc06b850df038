/*
 * Hides a character's tools at start and later shows those that match a requested kind. On the
 * main player it also registers itself as the current weapon holder, a shared slot it gives up
 * when destroyed.
 */
#include "game/weapons/character_weapon_controller.h"

#include "engine/core/game_object.h"

namespace game {

void CharacterWeaponController::Awake() {
    for (const engine::Ref<Weapon>& weapon : Weapons) {
        if (Weapon* tool = weapon.Get()) {
            tool->GetGameObject().SetActive(false);
        }
    }
    if (isMainPlayer) {
        IWeaponHolder::SetCurrent(this);
    }
}

void CharacterWeaponController::OnDestroy() {
    // Another holder may have registered since, and its registration must survive.
    if (IWeaponHolder::Current() == this) {
        IWeaponHolder::SetCurrent(nullptr);
    }
}

void CharacterWeaponController::SelectWeapon(const game::WeaponType& weaponType) {
    for (const engine::Ref<Weapon>& weapon : Weapons) {
        Weapon* tool = weapon.Get();
        if (tool == nullptr) {
            continue;
        }
        const bool selected = IsSameWeapon(tool->WeaponType, weaponType);
        tool->GetGameObject().SetActive(selected);
        // When no tool matches, all end up hidden and CurrentWeapon keeps its former value.
        if (selected) {
            CurrentWeapon = weapon;
        }
    }
}

bool CharacterWeaponController::HasWeapon(const game::WeaponType& weaponType) const {
    for (const engine::Ref<Weapon>& weapon : Weapons) {
        const Weapon* tool = weapon.Get();
        if (tool != nullptr && IsSameWeapon(tool->WeaponType, weaponType)) {
            return true;
        }
    }
    return false;
}

} // namespace game
