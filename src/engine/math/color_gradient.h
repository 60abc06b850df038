#pragma once

#include <vector>

#include "engine/math/color.h"

namespace engine {

// Colours laid along 0 to 1 and blended in straight lines between them, as a bar or label that
// turns from green to red as it fills.
struct ColorGradient {
    struct Key {
        float time = 0.0f;
        Color color;
    };

    // Sorted by time.
    std::vector<Key> keys;

    // The colour at `time`: the first key's before it, the last key's after it, white with no keys.
    // A time that is not a number reads as the start.
    [[nodiscard]] Color Evaluate(float time) const;
};

} // namespace engine
