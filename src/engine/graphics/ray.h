#pragma once

#include "engine/math/vector.h"

namespace engine {

// A half-line from `origin` along the unit vector `direction`.
struct Ray {
    Vector3 origin{0.0f};
    Vector3 direction = Vectors::Forward;

    [[nodiscard]] Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

} // namespace engine
