#pragma once

#include <memory>

#include "engine/animation/animator_controller.h"

namespace content {

// The animator triggers a window's panel is given.
inline constexpr const char* WindowOpenTrigger = "Open";
inline constexpr const char* WindowCloseTrigger = "Close";

// How every window opens and closes, on the animator of its root: opening grows it from a little
// smaller with a slight overshoot as it fades in, closing shrinks it a little as it fades out. Its
// canvas group carries the fade. Made once and shared by the windows.
[[nodiscard]] std::shared_ptr<const engine::AnimatorController> WindowAnimation();

} // namespace content
