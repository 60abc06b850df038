#pragma once

#include <vector>

#include "engine/platform/haptics.h"

namespace engine {

// Keeps every pattern that reached the device, in order, for tests.
class RecordingHaptics final : public Haptics {
public:
    [[nodiscard]] const std::vector<HapticPattern>& Played() const { return played; }

protected:
    void Play(HapticPattern pattern) override { played.push_back(pattern); }

private:
    std::vector<HapticPattern> played;
};

} // namespace engine
