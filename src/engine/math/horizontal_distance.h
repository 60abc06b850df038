#pragma once

#include <glm/geometric.hpp>

#include "engine/math/vector.h"

namespace engine {

// The distance between two points seen from above, their heights ignored: how far a walker on the
// ground still has to go.
[[nodiscard]] inline float HorizontalDistance(const Vector3& a, const Vector3& b) {
    return glm::length(Vector2(a.x - b.x, a.z - b.z));
}

} // namespace engine
