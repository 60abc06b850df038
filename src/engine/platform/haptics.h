#pragma once

#include <memory>

#include "engine/platform/backend_slot.h"

namespace engine {

enum class HapticPattern {
    LightTap, // a light impact: a pickup, a step onto a stop point, a hit
    Success,  // something finished: a building or a tile
};

// The device's haptic feedback. The on/off switch lives here rather than in each backend, so that the
// player's "vibration" setting holds whichever backend is current.
class Haptics : public BackendSlot<Haptics> {
public:
    virtual ~Haptics() = default;

    void LightTap() { PlayIfEnabled(HapticPattern::LightTap); }
    void Success() { PlayIfEnabled(HapticPattern::Success); }

    // On at start; the settings window applies the stored "vibration" value.
    [[nodiscard]] bool IsEnabled() const { return enabled; }
    void SetEnabled(bool value) { enabled = value; }

protected:
    Haptics() = default;

    virtual void Play(HapticPattern pattern) = 0;

private:
    friend class BackendSlot<Haptics>;
    [[nodiscard]] static std::unique_ptr<Haptics> MakeDefault();

    void PlayIfEnabled(HapticPattern pattern) {
        if (enabled) {
            Play(pattern);
        }
    }

    bool enabled = true;
};

} // namespace engine
