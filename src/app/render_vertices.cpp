/*
 * Converts float colours to four bytes, clamping each channel and rounding to nearest.
 */
#include "app/render_vertices.h"

#include <algorithm>
#include <cmath>

namespace app {

namespace {

std::uint8_t ToByte(float channel) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}

} // namespace

Rgba8 ToRgba8(const engine::Color& color) {
    return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
}

Rgba8 ToPremultipliedRgba8(const engine::Color& color) {
    // At alpha 0.5 a red of 1.0 becomes 0.5, stored as 128.
    const float a = std::clamp(color.a, 0.0f, 1.0f);
    return {ToByte(color.r * a), ToByte(color.g * a), ToByte(color.b * a), ToByte(a)};
}

} // namespace app
