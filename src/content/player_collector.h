#pragma once

#include "content/player_hud.h"
#include "engine/core/game_object.h"
#include "game/items/main_character_item_collector.h"

namespace content {

// How far around the player's feet items are picked up.
inline constexpr float CollectorRadius = 1.4f;
// The pick-up volume sits at the player's waist: items fly into it there.
inline constexpr float CollectorHeight = 0.5f;

// Gives the player its pick-up volume: a child "Collector" with a trigger ball on the collector layer
// and the player's item collector, which fills the player's bag (its MainCharacterBagController, added
// before) and hears the flights taken in by the player's ItemReceiver (added when the player has none
// yet). Its notices and capacity display wait for ShowCollectorOnHud.
game::MainCharacterItemCollector& AttachPlayerCollector(engine::GameObject& player);

// Points the collector of `player` at the label over the player: the count over capacity, the "+n"
// pick-up notes and the "Bag is full!" notice. Nothing without a collector.
void ShowCollectorOnHud(engine::GameObject& player, const PlayerHud& hud);

} // namespace content
