#pragma once

namespace engine {

// How a tween's progress maps onto its value. The Back eases overshoot by the customary 1.70158,
// which carries OutBack about 10 % past its end value before it settles.
enum class Ease { Linear, InQuad, OutQuad, InBack, OutBack };

// The eased value of `t` in [0, 1]; exactly 0 at 0 and exactly 1 at 1, so a tween lands on its end value.
[[nodiscard]] float Evaluate(Ease ease, float t);

} // namespace engine
