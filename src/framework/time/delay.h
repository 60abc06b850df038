#pragma once

#include "engine/core/time.h"

namespace Quillon {

// A timer kept by value and polled every frame: it remembers when it was started and answers, against
// the game clock (or the unscaled clock), whether some number of seconds has passed since. A fresh
// delay is stopped, with start time 0.
class Delay {
public:
    // Starting again restarts the count.
    void Start();
    // Keeps the start time, so the measuring queries go on answering from it.
    void Stop() { isStart = false; }
    [[nodiscard]] bool IsStart() const { return isStart; }

    [[nodiscard]] bool IsUnscaledTime() const { return isUnscaledTime; }
    void SetIsUnscaledTime(bool value) { isUnscaledTime = value; }

    // Never while stopped; otherwise from the moment `delay` seconds have passed (that moment included)
    // until the next Start or Stop.
    [[nodiscard]] bool IsTimeOut(float delay) const;

    // These three ignore whether the delay runs and always measure from the last start.
    // Seconds left, in [0, largest finite float].
    [[nodiscard]] float RemainingTime(float delay) const;
    // Seconds passed, in [0, delay]; 0 for a delay below zero.
    [[nodiscard]] float ElapsedTime(float delay) const;
    // Share of `delay` passed, in [0, 1]. A delay of zero or less has no length to go through: it reads
    // 0 before it runs out and 1 from then on, in step with IsTimeOut.
    [[nodiscard]] float Progress(float delay) const;

private:
    // Counted in whole clock ticks, so a delay started late in a long session ends on its frame.
    [[nodiscard]] engine::ClockTicks CurrentTicks() const;
    [[nodiscard]] engine::ClockTicks ElapsedTicks() const { return CurrentTicks() - startTicks; }
    [[nodiscard]] bool HasRunOut(float delay) const { return ElapsedTicks() >= engine::TicksFromSeconds(delay); }

    engine::ClockTicks startTicks = 0;
    bool isStart = false;
    bool isUnscaledTime = false;
};

} // namespace Quillon
