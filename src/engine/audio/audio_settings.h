#pragma once

#include <algorithm>
#include <atomic>

namespace engine {

// The volume every sound plays at, from 0 (sound off) to 1; the settings window switches sound on
// and off through it. Held for the whole program, like the device it stands for.
class AudioSettings {
public:
    static void SetGlobalVolume(float volume) { globalVolume.store(std::clamp(volume, 0.0f, 1.0f)); }
    [[nodiscard]] static float GlobalVolume() { return globalVolume.load(); }

private:
    // Atomic because the device backend's mixing thread reads it while the game changes it.
    static inline std::atomic<float> globalVolume{1.0f};
};

} // namespace engine
