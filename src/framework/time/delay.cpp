/*
 * Stores the clock reading at Start and subtracts it from a new reading on every query. The clock
 * should be chosen before Start, because the stored reading is not converted when the choice
 * changes.
 */
#include "framework/time/delay.h"

#include <algorithm>
#include <limits>

namespace Quillon {

void Delay::Start() {
    startTicks = CurrentTicks();
    isStart = true;
}

bool Delay::IsTimeOut(float delay) const { return isStart && HasRunOut(delay); }

float Delay::RemainingTime(float delay) const {
    // With a delay of 2 and 3 seconds passed this is -1, which the clamp turns into 0.
    const double remaining = static_cast<double>(delay) - engine::SecondsFromTicks(ElapsedTicks());
    return static_cast<float>(std::clamp(remaining, 0.0, static_cast<double>(std::numeric_limits<float>::max())));
}

float Delay::ElapsedTime(float delay) const {
    // Written as max of min rather than clamp: clamp into an empty range (delay < 0) is undefined.
    return std::max(0.0f, std::min(static_cast<float>(engine::SecondsFromTicks(ElapsedTicks())), delay));
}

float Delay::Progress(float delay) const {
    if (delay <= 0.0f) {
        return HasRunOut(delay) ? 1.0f : 0.0f;
    }
    // 3 seconds into a delay of 4 give 0.75.
    return std::clamp(ElapsedTime(delay) / delay, 0.0f, 1.0f);
}

engine::ClockTicks Delay::CurrentTicks() const {
    return isUnscaledTime ? engine::Time::UnscaledTicks() : engine::Time::GameTicks();
}

} // namespace Quillon
