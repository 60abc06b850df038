#pragma once

#include "engine/tween/tween_slot.h"

namespace engine {

// Where a tween stands on its own timeline at a given elapsed time.
struct TimelinePoint {
    bool beforeStart = true;  // still waiting out the delay
    bool complete = false;    // at or past the end of the last loop
    int cycle = 0;            // the loop being played, from 0
    float fraction = 0.0f;    // progress through the loop as shown: 0 = start value, 1 = end value
    double local = 0.0;       // the same in seconds, for the parts of a sequence
};

// A playhead within this many seconds of the end counts as at the end, so that a duration made of a
// whole number of frames ends on its last frame although summed frame times fall short by rounding.
inline constexpr double TimelineEndTolerance = 1e-5;

// Whether loop `cycle` plays backward (every second loop of a Yoyo).
[[nodiscard]] bool IsMirrored(const TweenSlot& slot, int cycle);

[[nodiscard]] TimelinePoint Locate(const TweenSlot& slot, double elapsed);
// The end of the run, marked complete: the last loop's end, or for an endless tween the end of the
// loop under way at `elapsed`.
[[nodiscard]] TimelinePoint LocateEnd(const TweenSlot& slot, double elapsed);

} // namespace engine
