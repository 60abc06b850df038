#pragma once

#include <vector>

#include "engine/core/component.h"
#include "game/design/weapon_type.h"

namespace game {

// Something tools can hit: it has health and names the tool kinds that work on it.
class DamagableObject : public engine::Behaviour {
public:
    // Set in the scene: the tool kinds that can damage it (design data assets that outlive the scene).
    std::vector<const game::WeaponType*> WeaponTypes;

    [[nodiscard]] virtual bool IsLive() const = 0;
    [[nodiscard]] virtual float Health() const = 0;
    virtual void SetHealth(float value) = 0;
    [[nodiscard]] virtual float MaxHealth() const = 0;
    virtual void SetMaxHealth(float value) = 0;
    virtual void TakeDamage(float /*damage*/) {}

    // True when WeaponTypes hold a kind with the same name as `weaponType`.
    [[nodiscard]] bool AcceptsWeapon(const game::WeaponType& weaponType) const;
};

} // namespace game
