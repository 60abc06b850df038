/*
 * Checks the scale factor a canvas scaler computes for a screen size, with a table of screens for
 * the match modes and a separate test for the constant scale. No scene is needed, as
 * ScaleFactorFor works from the scaler's fields and the size passed in.
 */
#include <string>

#include <gtest/gtest.h>

#include "engine/ui/canvas_scaler.h"

namespace {

using engine::CanvasScaleMode;
using engine::CanvasScaler;
using engine::ScreenMatchMode;
using engine::Vector2;

struct ScaleCase {
    std::string name;
    Vector2 screen;
    ScreenMatchMode mode;
    float match;
    float expected;
};

TEST(UiCanvasScaler, ScreenSizesAgainstThePortraitReference) {
    // The scaler's reference size is left at its default, which these numbers take to be 1080 x
    // 1920. Match 0 uses the width ratio and match 1 the height ratio, so 1080 x 2400 gives 1.0 or
    // 2400 / 1920 = 1.25. Expand takes the smaller ratio and Shrink the larger: the tablet's are
    // 1.422 and 1.067, so Expand gives 1.067.
    const ScaleCase cases[] = {
        {"half-size phone", {540, 960}, ScreenMatchMode::MatchWidthOrHeight, 0.0f, 0.5f},
        {"reference phone", {1080, 1920}, ScreenMatchMode::MatchWidthOrHeight, 0.0f, 1.0f},
        {"QHD phone", {1440, 2560}, ScreenMatchMode::MatchWidthOrHeight, 0.0f, 1440.0f / 1080.0f},
        {"tall phone, width", {1080, 2400}, ScreenMatchMode::MatchWidthOrHeight, 0.0f, 1.0f},
        {"tall phone, height", {1080, 2400}, ScreenMatchMode::MatchWidthOrHeight, 1.0f, 1.25f},
        {"landscape, width", {1920, 1080}, ScreenMatchMode::MatchWidthOrHeight, 0.0f, 1920.0f / 1080.0f},
        {"landscape, height", {1920, 1080}, ScreenMatchMode::MatchWidthOrHeight, 1.0f, 1080.0f / 1920.0f},
        // Halfway in log space: the geometric mean of 16/9 and 9/16.
        {"landscape, halfway", {1920, 1080}, ScreenMatchMode::MatchWidthOrHeight, 0.5f, 1.0f},
        {"landscape, expand", {1920, 1080}, ScreenMatchMode::Expand, 0.0f, 1080.0f / 1920.0f},
        {"landscape, shrink", {1920, 1080}, ScreenMatchMode::Shrink, 0.0f, 1920.0f / 1080.0f},
        {"tablet, expand", {1536, 2048}, ScreenMatchMode::Expand, 0.0f, 2048.0f / 1920.0f},
    };
    for (const ScaleCase& c : cases) {
        SCOPED_TRACE(c.name);
        CanvasScaler scaler;
        scaler.screenMatchMode = c.mode;
        scaler.matchWidthOrHeight = c.match;
        EXPECT_NEAR(scaler.ScaleFactorFor(c.screen), c.expected, 1e-4f);
    }
}

TEST(UiCanvasScaler, ConstantPixelSizeIgnoresTheScreen) {
    CanvasScaler scaler;
    scaler.scaleMode = CanvasScaleMode::ConstantPixelSize;
    scaler.constantScaleFactor = 2.0f;
    EXPECT_FLOAT_EQ(scaler.ScaleFactorFor({540, 960}), 2.0f);
    EXPECT_FLOAT_EQ(scaler.ScaleFactorFor({1920, 1080}), 2.0f);
}

} // namespace
