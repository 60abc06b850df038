#pragma once

#include "content/design_data.h"
#include "engine/core/scene.h"

namespace content {

// Builds the first island into a scene: the sun, the sea, the walkable tiles and what stands on
// them, the player at the spawn point, the camera that follows them and the on-screen joystick.
// What the trees and rocks drop and which tools the player carries come from `design`, which must
// outlive the scene.
void BuildFirstIsland(engine::Scene& scene, DesignData& design);

} // namespace content
