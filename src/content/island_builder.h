#pragma once

#include "content/design_data.h"
#include "engine/core/scene.h"

namespace content {

// Builds the design's islands into a scene: the sun, the sea, the world of islands, the player on the
// first island's spawn (the world moves them to the saved island's when it starts), the camera that
// follows them, the on-screen joystick and the HUD. `design` must outlive the scene and hold at
// least one island (without one the player stands over the open sea).
void BuildIslands(engine::Scene& scene, DesignData& design);

} // namespace content
