#pragma once

#include "engine/core/game_object.h"
#include "game/items/main_character_item_collector.h"

namespace content {

// How far around the player's feet items are picked up.
inline constexpr float CollectorRadius = 1.4f;
// The pick-up volume sits at the player's waist: items fly into it there.
inline constexpr float CollectorHeight = 0.5f;

// Gives the player its pick-up volume: a child "Collector" with a trigger ball on the collector layer
// and the player's item collector, which fills the player's bag (MainCharacterBagController) and hears
// the flights the player's ItemReceiver takes in (one is added if the player has none). Its notices
// and capacity display are the HUD's to wire.
game::MainCharacterItemCollector& AttachPlayerCollector(engine::GameObject& player);

} // namespace content
