/*
 * A plain colour value, opaque black by default, with a few named colours usable in constant
 * expressions.
 */
#pragma once

namespace engine {

// Linear RGBA, each channel 0 to 1.
struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 1.0f;

    // Compares channels exactly, so a blended colour can miss a named one by rounding.
    bool operator==(const Color&) const = default;

    static constexpr Color Red() { return {1.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Color Green() { return {0.0f, 1.0f, 0.0f, 1.0f}; }
    static constexpr Color White() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Color Black() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Color Clear() { return {0.0f, 0.0f, 0.0f, 0.0f}; }
};

} // namespace engine
