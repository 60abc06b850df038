#pragma once

#include "engine/core/scene.h"
#include "engine/ui/canvas_group.h"

namespace content {

// The screen overlay of the HUD, over the joystick's and letting every touch through to it: the item
// bar along the top, inside the part of the screen a phone's notch or status bar leaves free, and the
// floating messages in the upper middle (the scene's InGameInfoPanel), and the island's name banner.
// Returns the island-name banner, hidden, for the world controller to show.
engine::CanvasGroup& BuildHudCanvas(engine::Scene& scene);

} // namespace content
