#pragma once

#include "engine/tween/tween_slot.h"

namespace engine {

// The property side of a tween: what it animates and how a value is read and written. Sequences and
// callbacks animate nothing, and these calls do nothing for them.

// False once the object (or canvas group) that the tween animates or is tied to has been destroyed.
[[nodiscard]] bool IsTargetAlive(const TweenSlot& slot);

// Reads the start value from the target. Called once, when the tween first starts.
void CaptureStart(TweenSlot& slot);

// Writes the value at `fraction` of the way from start to end, through the tween's ease.
void ApplyAt(TweenSlot& slot, float fraction);

} // namespace engine
