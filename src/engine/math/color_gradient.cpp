/*
 * Walks the sorted keys to the pair around a time and blends their colours channel by channel,
 * alpha included.
 */
#include "engine/math/color_gradient.h"

#include <cstddef>

namespace engine {

namespace {

Color Lerp(const Color& from, const Color& to, float t) {
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
            from.a + (to.a - from.a) * t};
}

} // namespace

Color ColorGradient::Evaluate(float time) const {
    if (keys.empty()) {
        return Color::White();
    }
    // Written so that NaN fails the test and reads as the start.
    if (!(time > keys.front().time)) {
        return keys.front().color;
    }
    for (std::size_t k = 1; k < keys.size(); ++k) {
        const Key& before = keys[k - 1];
        const Key& after = keys[k];
        // Earlier keys are already behind `time` here. Keys at 0.2 and 0.6 read at 0.3 give a
        // quarter of the blend; two keys at one time make a hard step.
        if (time <= after.time) {
            const float span = after.time - before.time;
            return span > 0.0f ? Lerp(before.color, after.color, (time - before.time) / span) : after.color;
        }
    }
    return keys.back().color;
}

} // namespace engine
