#pragma once

#include <glm/gtc/quaternion.hpp>

#include "engine/math/vector.h"

namespace engine {

using Quaternion = glm::quat;

namespace Quaternions {

[[nodiscard]] inline Quaternion Identity() { return Quaternion(1.0f, 0.0f, 0.0f, 0.0f); }

// Rotation by Euler angles in degrees, applied Z first, then X, then Y (yaw last), as level designers expect.
[[nodiscard]] Quaternion Euler(const Vector3& degrees);
[[nodiscard]] inline Quaternion Euler(float x, float y, float z) { return Euler(Vector3(x, y, z)); }
[[nodiscard]] Vector3 ToEuler(const Quaternion& rotation);
[[nodiscard]] Quaternion AngleAxis(float degrees, const Vector3& axis);
// The rotation whose forward (+Z) looks along `forward`, with `up` kept as close to up as possible.
[[nodiscard]] Quaternion LookRotation(const Vector3& forward, const Vector3& up = Vectors::Up);
[[nodiscard]] Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees);
[[nodiscard]] float Angle(const Quaternion& a, const Quaternion& b);

} // namespace Quaternions

} // namespace engine
