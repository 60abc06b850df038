#pragma once

#include <cstdint>
#include <random>

#include "engine/math/vector.h"

namespace engine {

// The game's one random stream. Seeded, so a run (and a test) can be repeated exactly.
class Random {
public:
    static void InitState(std::uint32_t seed) { engine().seed(seed); }
    // A float in [min, max].
    [[nodiscard]] static float Range(float min, float max);
    // A whole number in [min, max); min when the range is empty.
    [[nodiscard]] static int Range(int min, int max);
    // A point inside the circle of radius 1.
    [[nodiscard]] static Vector2 InsideUnitCircle();

private:
    static std::mt19937& engine() {
        static std::mt19937 generator{12345u};
        return generator;
    }
};

} // namespace engine
