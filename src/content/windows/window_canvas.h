#pragma once

#include "content/design_data.h"
#include "engine/core/scene.h"
#include "game/services/game_controller.h"

namespace content {

// The windows' canvas, over the HUD's: the town hall's upgrades, the market's, the bag's, the
// settings and, in creative mode, the developer window, of which one is open at a time (one that
// starts opening closes the others); and a column of round buttons down the right below the island
// banner, hidden while a window is open: "Settings Button" (a gear, hidden in creative mode), "Bag
// Button" and, only in creative mode, "Developer Button", each opening or closing its window. The
// game services are given the settings button and the developer window, and the scene offers
// creative mode to whoever allows it. Touches beside the windows and buttons go through to the
// joystick. The design data must outlive the scene.
void BuildWindowCanvas(engine::Scene& scene, DesignData& design, game::GameController& services);

} // namespace content
