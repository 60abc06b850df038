#pragma once

#include <cstdint>

namespace game {

// How a tool reaches what it hits. The attack ability swings melee tools only.
enum class WeaponAttackType : std::int32_t {
    MeleeAttack = 0,
    FarAttack = 1,
};

} // namespace game
