#pragma once

#include "engine/core/game_object.h"
#include "framework/state_machine/state_machine.h"

namespace content {

// The player's part in stop points and item flights, on its root: the body collider (layer Character)
// with the interaction controller, the item sender flying FlyingItemTemplate and the item receiver,
// and the abilities that deliver, take from stacks and open windows, bound to `stateMachine` and to
// the player's bag (its MainCharacterBagController, which must already be on `player`).
void AttachPlayerInteraction(engine::GameObject& player, Quillon::StateMachine& stateMachine);

} // namespace content
