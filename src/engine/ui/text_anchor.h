#pragma once

namespace engine {

// Where something sits within a box: text within its rectangle, children within a layout group.
enum class TextAnchor {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight,
};

// 0 at the left edge, 0.5 in the middle, 1 at the right edge.
[[nodiscard]] constexpr float HorizontalFraction(TextAnchor anchor) {
    return static_cast<float>(static_cast<int>(anchor) % 3) * 0.5f;
}

// 0 at the top edge, 0.5 in the middle, 1 at the bottom edge.
[[nodiscard]] constexpr float FractionFromTop(TextAnchor anchor) {
    return static_cast<float>(static_cast<int>(anchor) / 3) * 0.5f;
}

} // namespace engine
