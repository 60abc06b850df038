#include "engine/tween/ease.h"

namespace engine {

namespace {
constexpr float BackOvershoot = 1.70158f;
constexpr float BackCubic = BackOvershoot + 1.0f;
} // namespace

float Evaluate(Ease ease, float t) {
    // The endpoints are returned as such: the Back formulas only reach them up to rounding.
    if (t <= 0.0f) {
        return 0.0f;
    }
    if (t >= 1.0f) {
        return 1.0f;
    }
    switch (ease) {
    case Ease::Linear:
        return t;
    case Ease::InQuad:
        return t * t;
    case Ease::OutQuad:
        return t * (2.0f - t);
    case Ease::InBack:
        return BackCubic * t * t * t - BackOvershoot * t * t;
    case Ease::OutBack: {
        const float u = t - 1.0f;
        return 1.0f + BackCubic * u * u * u + BackOvershoot * u * u;
    }
    }
    return t;
}

} // namespace engine
