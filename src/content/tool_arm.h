#pragma once

#include <vector>

#include "engine/core/game_object.h"
#include "game/design/weapon_type.h"

namespace game {
class CloseAttackAbility;
class Weapon;
} // namespace game

namespace content {

// The arm a character swings its tools with, shared by the player and the workers. It lives under the
// character's "States" object, in a "Tools" object a little in front of the character's feet; the arm
// turns at the right shoulder and holds the hand, where the tools go.
struct ToolArm {
    engine::GameObject* tools = nullptr;
    engine::GameObject* hand = nullptr;
};

[[nodiscard]] ToolArm AddToolArm(engine::GameObject& states);

// A tool of `kind` in the hand, tipped up and out, with the model of its kind (a kind without one of
// its own is held unseen). Hidden until a swing shows it.
game::Weapon& AddTool(const ToolArm& arm, const game::WeaponType& kind);

// Makes the arm swing: the animator that plays a swing while a tool of `kinds` is in use, the listener
// of its "damage" moments, the scanner that looks for harvestables within reach, the hit sound and the
// attack ability, on the movement layer (layer 0) so that walking off ends a swing.
game::CloseAttackAbility& AddSwing(const ToolArm& arm, const std::vector<const game::WeaponType*>& kinds);

} // namespace content
