#pragma once

#include <glm/common.hpp>
#include <glm/vector_relational.hpp>

#include "engine/math/vector.h"

namespace engine {

// An axis-aligned box by its centre and half size. A default box is the point at the origin.
struct Bounds {
    Vector3 center{0.0f};
    Vector3 extents{0.0f};

    [[nodiscard]] static Bounds FromMinMax(const Vector3& min, const Vector3& max) {
        return Bounds{(min + max) * 0.5f, (max - min) * 0.5f};
    }

    [[nodiscard]] Vector3 Size() const { return extents * 2.0f; }
    [[nodiscard]] Vector3 Min() const { return center - extents; }
    [[nodiscard]] Vector3 Max() const { return center + extents; }

    // Grows the box just enough to hold `point`.
    void Encapsulate(const Vector3& point) { *this = FromMinMax(glm::min(Min(), point), glm::max(Max(), point)); }
    void Encapsulate(const Bounds& other) {
        *this = FromMinMax(glm::min(Min(), other.Min()), glm::max(Max(), other.Max()));
    }
    // Points on the faces count as inside.
    [[nodiscard]] bool Contains(const Vector3& point) const {
        return glm::all(glm::greaterThanEqual(point, Min())) && glm::all(glm::lessThanEqual(point, Max()));
    }

    bool operator==(const Bounds&) const = default;
};

} // namespace engine
