#include "engine/ui/canvas_scaler.h"

#include <algorithm>
#include <cmath>

namespace engine {

float CanvasScaler::ScaleFactorFor(const Vector2& screenSize) const {
    if (scaleMode == CanvasScaleMode::ConstantPixelSize) {
        return constantScaleFactor;
    }
    const Vector2 ratio = screenSize / referenceResolution;
    switch (screenMatchMode) {
    case ScreenMatchMode::Expand:
        return std::min(ratio.x, ratio.y);
    case ScreenMatchMode::Shrink:
        return std::max(ratio.x, ratio.y);
    case ScreenMatchMode::MatchWidthOrHeight:
        break;
    }
    // Blending in log space keeps a 2× wider and a 2× taller screen symmetric about the middle.
    const float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    const float logScale = std::log2(ratio.x) * (1.0f - match) + std::log2(ratio.y) * match;
    return std::exp2(logScale);
}

} // namespace engine
