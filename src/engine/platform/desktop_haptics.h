#pragma once

#include "engine/platform/haptics.h"

namespace engine {

// A desktop has nothing to vibrate.
class DesktopHaptics final : public Haptics {
protected:
    void Play(HapticPattern /*pattern*/) override {}
};

} // namespace engine
