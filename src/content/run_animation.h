#pragma once

#include <memory>
#include <string>

#include "engine/animation/animator.h"

namespace content {

// The walkers' animation, for the player and the workers: idle, and a running bob of the child at
// `modelPath` (the animator's own object when empty) while "IsRun" holds, paced by "RunSpeed"; its two
// footfalls are the "foot step left" and "foot step right" events.
[[nodiscard]] std::shared_ptr<const engine::AnimatorController> RunAnimation(const std::string& modelPath);

} // namespace content
