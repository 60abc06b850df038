#include "engine/core/random.h"

#include <cmath>
#include <numbers>

namespace engine {

namespace {
// Our own mapping, so the sequence does not depend on the standard library's distributions.
float Unit(std::mt19937& generator) { return static_cast<float>(generator() >> 8) / 16777215.0f; }
} // namespace

float Random::Range(float min, float max) { return min + (max - min) * Unit(engine()); }

int Random::Range(int min, int max) {
    if (max <= min) {
        return min;
    }
    const auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(max) - min);
    return static_cast<int>(min + static_cast<std::int64_t>(engine()() % span));
}

Vector2 Random::InsideUnitCircle() {
    const float angle = Unit(engine()) * 2.0f * std::numbers::pi_v<float>;
    const float radius = std::sqrt(Unit(engine()));
    return {radius * std::cos(angle), radius * std::sin(angle)};
}

} // namespace engine
