#pragma once

#include <memory>

#include "engine/animation/animator_controller.h"

namespace content {

// The animator triggers a window's panel is given.
inline constexpr const char* WindowOpenTrigger = "Open";
inline constexpr const char* WindowCloseTrigger = "Close";

// How every window opens and closes, on the animator of its root: opening pops it up from small to
// its size with a slight overshoot, closing shrinks it away; its canvas group shows it whole while
// either plays. Made once and shared by the windows.
[[nodiscard]] std::shared_ptr<const engine::AnimatorController> WindowAnimation();

} // namespace content
