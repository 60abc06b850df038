#pragma once

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace engine {

// The engine's space is left-handed with Y up: +X right, +Y up, +Z forward. Angles are in degrees.
using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;

namespace Vectors {
inline constexpr Vector3 Zero{0.0f, 0.0f, 0.0f};
inline constexpr Vector3 One{1.0f, 1.0f, 1.0f};
inline constexpr Vector3 Up{0.0f, 1.0f, 0.0f};
inline constexpr Vector3 Down{0.0f, -1.0f, 0.0f};
inline constexpr Vector3 Right{1.0f, 0.0f, 0.0f};
inline constexpr Vector3 Left{-1.0f, 0.0f, 0.0f};
inline constexpr Vector3 Forward{0.0f, 0.0f, 1.0f};
inline constexpr Vector3 Back{0.0f, 0.0f, -1.0f};
} // namespace Vectors

[[nodiscard]] inline float Distance(const Vector3& a, const Vector3& b) { return glm::length(a - b); }

// The unit vector, or zero for a vector too short to have a direction.
[[nodiscard]] inline Vector3 Normalized(const Vector3& v) {
    const float length = glm::length(v);
    return length > 1e-5f ? v / length : Vector3(0.0f);
}

// By value: GCC 12 misreads returning a reference parameter as a dangling pointer.
[[nodiscard]] inline Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDelta) {
    const Vector3 delta = target - current;
    const float length = glm::length(delta);
    if (length <= maxDelta || length == 0.0f) {
        return target;
    }
    return current + delta / length * maxDelta;
}

} // namespace engine
