#pragma once

#include "engine/core/scene.h"

namespace content {

// Builds the first island into a scene: the sun, the sea, the walkable tiles and what stands on
// them, the player at the spawn point, the camera that follows them and the on-screen joystick.
void BuildFirstIsland(engine::Scene& scene);

} // namespace content
