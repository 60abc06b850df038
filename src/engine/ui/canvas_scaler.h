#pragma once

#include "engine/math/vector.h"

namespace engine {

enum class CanvasScaleMode {
    // One canvas unit is `constantScaleFactor` pixels on every screen.
    ConstantPixelSize,
    // The canvas is laid out for `referenceResolution` and scaled to the screen.
    ScaleWithScreenSize,
};

// How a screen whose shape differs from the reference is fitted.
enum class ScreenMatchMode {
    // Blends, on a logarithmic scale, between fitting the width (0) and fitting the height (1).
    MatchWidthOrHeight,
    // The whole reference area stays visible; the canvas grows on the longer side.
    Expand,
    // The canvas never exceeds the reference area; it is cut on the longer side.
    Shrink,
};

// How a screen-space canvas turns screen pixels into canvas units. The game is authored in portrait
// at 1080 × 1920.
struct CanvasScaler {
    CanvasScaleMode scaleMode = CanvasScaleMode::ScaleWithScreenSize;
    Vector2 referenceResolution{1080.0f, 1920.0f};
    ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    float matchWidthOrHeight = 0.0f;
    float constantScaleFactor = 1.0f;

    // Pixels per canvas unit on a screen of this size (both sides positive).
    [[nodiscard]] float ScaleFactorFor(const Vector2& screenSize) const;
};

} // namespace engine
