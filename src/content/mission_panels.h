#pragma once

#include "engine/core/game_object.h"
#include "framework/ui/ui_panel.h"
#include "game/screens/missions/mission_completed_display.h"
#include "game/screens/missions/mission_display.h"

namespace content {

// The mission panels of the HUD, in canvas units of the 1080 × 1920 reference screen, readable on a
// phone of half that size. Each is a panel that pops open and shrinks away as the windows do, and
// starts closed.

// The running mission under the item bar, at the top of `area` (the screen's safe area): "Mission
// Panel", one button as a whole, showing "Mission Header", "Mission Description", "Mission Icon", the
// bar "Mission Progress Bar" (a filled image on its "Mission Progress Track") and "Mission Progress
// Text".
game::MissionDisplay& BuildMissionPanel(engine::GameObject& area);

// "Mission Completed Panel" in the upper middle of `canvas`, clear of the joystick's band: a check
// mark, "Mission Completed Text" and the "Continue Button", with the "Hand Point" the tutorial hand
// points at on the button. It keeps taps from the world under it.
game::MissionCompletedDisplay& BuildMissionCompletedPanel(engine::GameObject& canvas);

// "End Game Panel" in the mission panel's place in `area`, thanking the player once every mission is
// done. It takes no taps, so the game goes on under it.
Quillon::UI::UIPanel& BuildEndGamePanel(engine::GameObject& area);

} // namespace content
