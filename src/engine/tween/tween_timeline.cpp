/*
 * Turns elapsed seconds into a loop number and a place within that loop, from the slot's delay,
 * duration, loop count and loop type alone. Nothing is stored in the slot, so the same time gives
 * the same point whether play runs forward or back.
 */
#include "engine/tween/tween_timeline.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

double TotalDuration(const TweenSlot& slot) {
    if (slot.loops < 0) {
        return std::numeric_limits<double>::infinity();
    }
    // The delay is counted once, not per loop: delay 1, duration 2 and 3 loops make 7 seconds.
    return static_cast<double>(slot.delay) + static_cast<double>(slot.duration) * slot.loops;
}

bool IsMirrored(const TweenSlot& slot, int cycle) { return slot.loopType == LoopType::Yoyo && cycle % 2 == 1; }

namespace {

TimelinePoint EndOfCycle(const TweenSlot& slot, int cycle, bool complete) {
    TimelinePoint point;
    point.beforeStart = false;
    point.complete = complete;
    point.cycle = cycle;
    const bool mirrored = IsMirrored(slot, cycle);
    // A mirrored loop finishes at the start value, so a Yoyo of 2 loops ends where it began.
    point.fraction = mirrored ? 0.0f : 1.0f;
    point.local = mirrored ? 0.0 : static_cast<double>(slot.duration);
    return point;
}

} // namespace

TimelinePoint Locate(const TweenSlot& slot, double elapsed) {
    const double t = elapsed - slot.delay;
    if (t < 0.0) {
        return TimelinePoint{};
    }
    const bool finite = slot.loops >= 0;
    const int lastCycle = std::max(slot.loops, 1) - 1;
    if (slot.duration <= 0.0f) {
        // Nothing to interpolate: every loop is over as soon as it begins.
        return EndOfCycle(slot, finite ? lastCycle : 0, finite);
    }
    const double duration = slot.duration;
    if (finite && t >= duration * (lastCycle + 1) - TimelineEndTolerance) {
        return EndOfCycle(slot, lastCycle, true);
    }
    const double cycles = std::floor(t / duration);
    // An endless tween wraps its loop count (keeping its parity) rather than overflow it, after years.
    const int cycle = static_cast<int>(std::fmod(cycles, 1 << 30));
    const double within = std::clamp(t - cycles * duration, 0.0, duration);
    TimelinePoint point;
    point.beforeStart = false;
    point.cycle = cycle;
    // With duration 2, a Yoyo at t = 2.5 is in loop 1 with 0.5 played, so local is 1.5 and
    // fraction 0.75.
    point.local = IsMirrored(slot, cycle) ? duration - within : within;
    point.fraction = static_cast<float>(point.local / duration);
    return point;
}

TimelinePoint LocateEnd(const TweenSlot& slot, double elapsed) {
    if (slot.loops >= 0) {
        return Locate(slot, TotalDuration(slot));
    }
    // An endless run has an infinite total, so the loop under way is finished instead.
    return EndOfCycle(slot, Locate(slot, elapsed).cycle, true);
}

} // namespace engine
