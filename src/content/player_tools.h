#pragma once

#include "content/design_data.h"
#include "engine/core/game_object.h"

namespace content {

// Gives the player its tools and the swing that harvests with them. Under the "States" child of
// AttachPlayerMovement, a "Tools" object a little in front of the player carries the tool arm's
// animator, the scanner that looks for harvestables, the hit sound and the attack ability, which joins
// the idle state's abilities on the movement layer (walking off ends a swing). The arm turns at the
// shoulder and holds the hand with an axe and a pickaxe, hidden until the first swing shows one. The
// player's root gets the weapon controller. The tools' kinds and speed upgrades come from `design`.
void AttachPlayerTools(engine::GameObject& player, engine::GameObject& states, DesignData& design);

} // namespace content
