/*
 * Works out a shake's offset at any moment from its settings alone, with nothing kept between
 * calls. ShakeOffset turns the fraction of the run into a place between two waypoints and blends
 * them linearly. Each waypoint is rebuilt on demand from seed and index, so neighbouring calls
 * agree on the points they share.
 */
#include "engine/tween/shake.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {

// A well-mixed 32-bit hash, so each shake point draws its randomness without stored state.
std::uint32_t Mix(std::uint32_t x) {
    x ^= x >> 16;
    x *= 0x7feb352du;
    x ^= x >> 15;
    x *= 0x846ca68bu;
    x ^= x >> 16;
    return x;
}

// The top 24 bits of the hash over 2^24 give a value from 0 up to but not including 1, which a
// float holds exactly. Different salts give one point independent-looking draws.
float Unit(std::uint32_t seed, int point, std::uint32_t salt) {
    const std::uint32_t h = Mix(seed ^ Mix(static_cast<std::uint32_t>(point) * 0x9e3779b9u + salt));
    return static_cast<float>(h >> 8) / 16777216.0f;
}

// Vibrato 10 over 0.25 seconds gives 2.5, cut to 2 points.
int PointCount(const ShakeSettings& settings, float duration) {
    const float perRun = static_cast<float>(std::max(settings.vibrato, 1)) * std::max(duration, 0.0f);
    return std::max(2, static_cast<int>(perRun));
}

// Point `index` (1 to count) of the shake.
Vector3 ShakePoint(const ShakeSettings& settings, int index, int count) {
    const Vector3 axis = Normalized(settings.strength);
    const Vector3 nominal = index % 2 == 1 ? axis : -axis;
    // Any two directions at right angles to the line.
    const Vector3 helper = std::abs(axis.x) < 0.9f ? Vectors::Right : Vectors::Up;
    const Vector3 side = Normalized(glm::cross(axis, helper));
    const Vector3 other = glm::cross(axis, side);

    const float maxStray = std::clamp(settings.randomness, 0.0f, 90.0f) * std::numbers::pi_v<float> / 180.0f;
    const float stray = Unit(settings.seed, index, 1u) * maxStray;
    const float around = Unit(settings.seed, index, 2u) * 2.0f * std::numbers::pi_v<float>;
    const Vector3 sideways = std::cos(around) * side + std::sin(around) * other;
    const Vector3 direction = std::cos(stray) * nominal + std::sin(stray) * sideways;

    // With 4 points the factors are 1, 0.75, 0.5 and 0.25.
    const float fade = settings.fadeOut ? static_cast<float>(count + 1 - index) / static_cast<float>(count) : 1.0f;
    return settings.strength * direction * fade;
}

Vector3 Waypoint(const ShakeSettings& settings, int index, int count) {
    if (index <= 0 || index > count) {
        return Vector3(0.0f);
    }
    return ShakePoint(settings, index, count);
}

} // namespace

Vector3 ShakeOffset(const ShakeSettings& settings, float duration, float fraction) {
    const int count = PointCount(settings, duration);
    // Rest, the points, rest again: count + 1 equal stretches.
    const float position = std::clamp(fraction, 0.0f, 1.0f) * static_cast<float>(count + 1);
    // At fraction 1 the index is count + 1, where both waypoints are rest, so the offset ends at
    // exactly zero.
    const int index = std::min(static_cast<int>(position), count + 1);
    const float within = position - static_cast<float>(index);
    const Vector3 a = Waypoint(settings, index, count);
    const Vector3 b = Waypoint(settings, index + 1, count);
    return a * (1.0f - within) + b * within;
}

} // namespace engine
