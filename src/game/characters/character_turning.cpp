#include "game/characters/character_turning.h"

#include <algorithm>

#include "engine/math/quaternion.h"

namespace game {

void TurnToward(engine::Transform& transform, const engine::Vector3& direction, float factor) {
    if (glm::dot(direction, direction) < 1e-10f) {
        return;
    }
    const engine::Quaternion goal = engine::Quaternions::LookRotation(direction, engine::Vectors::Up);
    // Clamped, so that a long frame lands on the goal instead of turning past it.
    transform.SetRotation(glm::slerp(transform.Rotation(), goal, std::clamp(factor, 0.0f, 1.0f)));
}

} // namespace game
