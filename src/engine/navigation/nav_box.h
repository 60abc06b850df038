#pragma once

#include <limits>

#include "engine/math/vector.h"

namespace engine {

// An axis-aligned box in world space; empty until something is put in it.
struct NavBox {
    Vector3 min{std::numeric_limits<float>::max()};
    Vector3 max{std::numeric_limits<float>::lowest()};

    [[nodiscard]] bool IsEmpty() const { return min.x > max.x; }
    void Encapsulate(const Vector3& point) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    // Tiles are columns, so only the ground plane decides what a box touches.
    [[nodiscard]] bool OverlapsXZ(const NavBox& other) const {
        return min.x <= other.max.x && other.min.x <= max.x && min.z <= other.max.z && other.min.z <= max.z;
    }
};

} // namespace engine
