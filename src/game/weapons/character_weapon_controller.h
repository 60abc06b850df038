#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "game/design/weapon_type.h"
#include "game/weapons/weapon.h"
#include "game/weapons/weapon_holder.h"

namespace game {

// The tools a character carries, all hidden until one is used; the one last selected is shown.
class CharacterWeaponController : public engine::Behaviour, public IWeaponHolder {
public:
    // The tool last selected; empty at start.
    engine::Ref<Weapon> CurrentWeapon;
    // Set in the scene.
    std::vector<engine::Ref<Weapon>> Weapons;
    // Set in the scene on the player character only: its tools are the ones progression asks about
    // (a tool's speed upgrade is on offer once the player has the tool). Read when created.
    bool isMainPlayer = false;

    // Shows the tool of that kind and makes it the current one; every other tool is hidden.
    void SelectWeapon(const game::WeaponType& weaponType);
    [[nodiscard]] bool HasWeapon(const game::WeaponType& weaponType) const override;

protected:
    void Awake() override;
    void OnDestroy() override;
};

} // namespace game
