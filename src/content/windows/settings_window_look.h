#pragma once

#include "engine/core/game_object.h"
#include "framework/ui/ui_panel.h"

namespace content {

// The settings window, "Settings Window": a "Sound Toggle" and a "Vibration Toggle", each on a line
// with its name. Made with the game scene, it applies the stored settings as the scene wakes.
// Returns its panel; the window's component stands beside it.
Quillon::UI::UIPanel& BuildSettingsWindow(engine::GameObject& canvas);

} // namespace content
