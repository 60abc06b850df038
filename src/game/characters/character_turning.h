#pragma once

#include "engine/core/transform.h"
#include "engine/math/vector.h"

namespace game {

// Turns `transform` part of the way (`factor`, clamped to 0..1) toward looking along `direction`, with
// the world's up kept up. A direction too short to point anywhere leaves the rotation as it is.
void TurnToward(engine::Transform& transform, const engine::Vector3& direction, float factor);

} // namespace game
