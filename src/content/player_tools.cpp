#include "content/player_tools.h"

#include <array>
#include <string>
#include <vector>

#include "content/tool_arm.h"
#include "engine/core/log.h"
#include "game/characters/ability_decision_state.h"
#include "game/progression/player_weapon_speed.h"
#include "game/weapons/character_weapon_controller.h"
#include "game/weapons/close_attack_ability.h"
#include "game/weapons/weapon.h"

namespace content {

namespace {

// The tools the player carries, in the order a harvestable that takes several would choose them.
constexpr std::array<const char*, 2> PlayerTools{"Axe", "Pickaxe"};

// The player's speed upgrade of that tool kind, if design data has one.
game::UpgradeableValue* SpeedOf(const game::WeaponType& tool, DesignData& design) {
    for (game::UpgradeableValue* value : design.UpgradeableValues()) {
        const auto* speed = dynamic_cast<const game::PlayerWeaponSpeed*>(value);
        if (speed != nullptr && game::IsSameWeapon(&speed->GetWeaponType(), tool)) {
            return value;
        }
    }
    return nullptr;
}

// The tools in the hand, each a Weapon; a kind design data lacks is logged and left out.
std::vector<engine::Ref<game::Weapon>> AddTools(const ToolArm& arm, DesignData& design,
                                               std::vector<const game::WeaponType*>& kinds) {
    std::vector<engine::Ref<game::Weapon>> weapons;
    for (const char* name : PlayerTools) {
        const game::WeaponType* kind = design.FindWeaponType(name);
        if (kind == nullptr) {
            engine::Log::Error(std::string("design data has no weapon type \"") + name + "\"; the player goes without it");
            continue;
        }
        game::Weapon& weapon = AddTool(arm, *kind);
        weapon.UpgradableValue = SpeedOf(*kind, design);
        weapons.push_back(weapon.SelfRef<game::Weapon>());
        kinds.push_back(kind);
    }
    return weapons;
}

} // namespace

void AttachPlayerTools(engine::GameObject& player, engine::GameObject& states, DesignData& design) {
    const ToolArm arm = AddToolArm(states);
    std::vector<const game::WeaponType*> kinds;
    auto& weapons = player.AddComponent<game::CharacterWeaponController>();
    weapons.Weapons = AddTools(arm, design, kinds);
    weapons.isMainPlayer = true;

    game::CloseAttackAbility& attack = AddSwing(arm, kinds);
    attack.isMainPlayer = true;
    // The idle state offers the swing, so that stopping beside a harvestable starts it.
    if (auto* idle = states.GetComponent<game::AbilityDecisionState>()) {
        idle->Abilities.push_back(attack.SelfRef<game::AbilityBase>());
    }
}

} // namespace content
