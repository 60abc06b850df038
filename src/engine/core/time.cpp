#include "engine/core/time.h"

namespace engine {

void Time::Advance(float unscaledSeconds) {
    state.unscaledDeltaTime = unscaledSeconds;
    state.deltaTime = unscaledSeconds * state.timeScale;
    state.unscaledTime += unscaledSeconds;
    state.gameTime += state.deltaTime;
    ++state.frameCount;
}

} // namespace engine
