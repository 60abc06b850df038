#pragma once

#include <cstdint>

namespace engine {

struct TimeState {
    float gameTime = 0.0f;
    float unscaledTime = 0.0f;
    float deltaTime = 0.0f;
    float unscaledDeltaTime = 0.0f;
    float timeScale = 1.0f;
    std::int64_t frameCount = 0;
};

// The frame clocks, in seconds. Advanced once per frame by the frame loop; read anywhere.
class Time {
public:
    // Game time since start, advanced by the time scale.
    [[nodiscard]] static float GameTime() { return state.gameTime; }
    [[nodiscard]] static float UnscaledTime() { return state.unscaledTime; }
    [[nodiscard]] static float DeltaTime() { return state.deltaTime; }
    [[nodiscard]] static float UnscaledDeltaTime() { return state.unscaledDeltaTime; }
    [[nodiscard]] static float TimeScale() { return state.timeScale; }
    static void SetTimeScale(float value) { state.timeScale = value < 0.0f ? 0.0f : value; }
    [[nodiscard]] static std::int64_t FrameCount() { return state.frameCount; }

    // Frame loop only: starts a frame that lasted `unscaledSeconds`.
    static void Advance(float unscaledSeconds);
    static void Reset() { state = TimeState{}; }

private:
    static inline TimeState state{};
};

} // namespace engine
