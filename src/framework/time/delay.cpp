#include "framework/time/delay.h"

#include <algorithm>
#include <limits>

#include "engine/core/time.h"

namespace Quillon {

void Delay::Start() {
    startTime = CurrentTime();
    isStart = true;
}

bool Delay::IsTimeOut(float delay) const { return isStart && CurrentTime() >= startTime + delay; }

float Delay::RemainingTime(float delay) const {
    return std::clamp(startTime + delay - CurrentTime(), 0.0f, std::numeric_limits<float>::max());
}

float Delay::ElapsedTime(float delay) const {
    // Written as max of min rather than clamp: clamp into an empty range (delay < 0) is undefined.
    return std::max(0.0f, std::min(CurrentTime() - startTime, delay));
}

float Delay::Progress(float delay) const {
    if (delay <= 0.0f) {
        return CurrentTime() >= startTime + delay ? 1.0f : 0.0f;
    }
    return std::clamp(ElapsedTime(delay) / delay, 0.0f, 1.0f);
}

float Delay::CurrentTime() const { return isUnscaledTime ? engine::Time::UnscaledTime() : engine::Time::GameTime(); }

} // namespace Quillon
