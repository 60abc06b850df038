/*
 * Builds rotations from angles, axes and directions, and reads angles back from them. Degrees go
 * in and come out, with radians used only inside. Euler composes three AngleAxis turns, which
 * ToEuler undoes, and RotateTowards measures its way with Angle.
 */
#include "engine/math/quaternion.h"

#include <algorithm>
#include <cmath>

#include <glm/trigonometric.hpp>

namespace engine::Quaternions {

Quaternion AngleAxis(float degrees, const Vector3& axis) {
    return glm::angleAxis(glm::radians(degrees), Normalized(axis));
}

Quaternion Euler(const Vector3& degrees) {
    return AngleAxis(degrees.y, Vectors::Up) * AngleAxis(degrees.x, Vectors::Right) *
           AngleAxis(degrees.z, Vectors::Forward);
}

Vector3 ToEuler(const Quaternion& q) {
    // Inverse of Euler's Y * X * Z order.
    const float sinX = std::clamp(2.0f * (q.w * q.x - q.y * q.z), -1.0f, 1.0f);
    const float x = std::asin(sinX);
    float y = 0.0f;
    float z = 0.0f;
    // Within about 0.8 degrees of straight up or down, yaw and roll turn about the same line. Roll
    // then stays 0 and yaw takes both: Euler(90, 30, 10) reads back as about (90, 20, 0).
    if (std::abs(sinX) < 0.9999f) {
        y = std::atan2(2.0f * (q.x * q.z + q.w * q.y), 1.0f - 2.0f * (q.x * q.x + q.y * q.y));
        z = std::atan2(2.0f * (q.x * q.y + q.w * q.z), 1.0f - 2.0f * (q.x * q.x + q.z * q.z));
    } else {
        y = std::atan2(-2.0f * (q.x * q.z - q.w * q.y), 1.0f - 2.0f * (q.y * q.y + q.z * q.z));
    }
    auto wrap = [](float radians) {
        const float d = glm::degrees(radians);
        return d < 0.0f ? d + 360.0f : d;
    };
    return {wrap(x), wrap(y), wrap(z)};
}

Quaternion LookRotation(const Vector3& forward, const Vector3& up) {
    const Vector3 f = Normalized(forward);
    if (glm::length(f) == 0.0f) {
        return Identity();
    }
    Vector3 r = glm::cross(up, f);
    // Looking along `up` leaves no sideways direction, so another axis stands in, and Right when
    // that is parallel too.
    if (glm::length(r) < 1e-5f) {
        r = glm::cross(Vectors::Forward, f);
        if (glm::length(r) < 1e-5f) {
            r = Vectors::Right;
        }
    }
    r = Normalized(r);
    const Vector3 u = glm::cross(f, r);
    const glm::mat3 basis(r, u, f);
    return glm::normalize(glm::quat_cast(basis));
}

float Angle(const Quaternion& a, const Quaternion& b) {
    // A quaternion and its negative are the same rotation, hence the absolute value. The cap keeps
    // rounding above 1 from making acos return NaN.
    const float d = std::min(std::abs(glm::dot(a, b)), 1.0f);
    return glm::degrees(2.0f * std::acos(d));
}

Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees) {
    const float angle = Angle(from, to);
    if (angle <= maxDegrees || angle == 0.0f) {
        return to;
    }
    // With 90 degrees to go and 30 allowed, this goes a third of the way.
    return glm::slerp(from, to, maxDegrees / angle);
}

} // namespace engine::Quaternions
