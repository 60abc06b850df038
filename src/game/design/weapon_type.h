#pragma once

#include <memory>
#include <string>

#include "engine/audio/audio_clip.h"
#include "game/weapons/weapon_attack_type.h"

namespace game {

// A tool kind. Tools and harvestable objects are matched by equal WeaponName, never by identity,
// so two assets with the same name stand for the same kind.
// Every field has an initializer so that definitions can name only the fields they set.
struct WeaponType {
    std::string WeaponName{};
    // The bool animation parameter that plays this tool's swing while true.
    std::string AnimationTriggerName{};
    WeaponAttackType AttackType = WeaponAttackType::MeleeAttack;
    // Names the sound of a hit; the content layer, which synthesises the game's sounds, resolves it
    // into AttackClip when the design data is read. A null clip plays nothing.
    std::string AttackSound{};
    std::shared_ptr<const engine::AudioClip> AttackClip{};
};

// The one rule by which tools and the objects they work are matched: by name. A missing kind matches nothing.
[[nodiscard]] inline bool IsSameWeapon(const WeaponType* kind, const WeaponType& other) {
    return kind != nullptr && kind->WeaponName == other.WeaponName;
}

} // namespace game
