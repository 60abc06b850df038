#pragma once

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/math/vector.h"

namespace content {

// The player character: its look (body, head, a hand holding an axe, a shadow) standing at
// `spawnPosition`, turned `yaw` degrees, with its behaviour attached by AttachPlayerComponents.
engine::GameObject& BuildPlayerCharacter(engine::Scene& scene, const engine::Vector3& spawnPosition, float yaw);

// The one place where the player's behaviour is put on the character: its bag today; its movement,
// state machine, collector and weapons join here as they are written.
void AttachPlayerComponents(engine::GameObject& player);

} // namespace content
