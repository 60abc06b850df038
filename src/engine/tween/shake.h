#pragma once

#include "engine/tween/tween_slot.h"

namespace engine {

// The offset of a shake from its rest value at `fraction` (0 to 1) of its run.
//
// A shake visits max(2, vibrato × duration) points and returns to rest: it starts and ends at offset
// zero, each point lies roughly opposite the one before, along the strength vector and straying up to
// `randomness` degrees from that line, and with `fadeOut` the points shrink steadily toward the end.
// The points come from the settings' seed alone, so a shake is the same every time it is played back.
[[nodiscard]] Vector3 ShakeOffset(const ShakeSettings& settings, float duration, float fraction);

} // namespace engine
