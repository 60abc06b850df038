#pragma once

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/math/vector.h"

namespace content {

// The player character: its look (body, head, a hand holding an axe, a shadow) standing at
// `spawnPosition`, turned `yaw` degrees, with its behaviour attached by AttachPlayerComponents.
engine::GameObject& BuildPlayerCharacter(engine::Scene& scene, const engine::Vector3& spawnPosition, float yaw);

// The player's own components that need no other scene object: its bag and its item collector
// today; its weapons join here as they are written. Its movement needs the joystick: see AttachPlayerMovement.
void AttachPlayerComponents(engine::GameObject& player);

} // namespace content
