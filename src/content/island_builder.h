#pragma once

#include "engine/core/scene.h"

namespace content {

// Builds the first island into a scene: the sun, the sea, the tiles and what stands on them, the
// player at the spawn point and the camera that follows them.
void BuildFirstIsland(engine::Scene& scene);

} // namespace content
