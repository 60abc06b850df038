#pragma once

#include <cstdint>
#include <string_view>

#include "engine/animation/animator_hash.h"

namespace engine {

// What a layer of an animator is playing: a snapshot, valid as a value.
struct AnimatorStateInfo {
    // AnimatorHash of the state's name; 0 when the layer plays nothing there (no next state).
    std::uint32_t NameHash = 0;
    // Loops played so far: it keeps counting past 1 while a looping state repeats (1.5 is halfway
    // through the second pass) and past 1 when a state that does not loop holds its last pose.
    float NormalizedTime = 0.0f;
    // Seconds of one pass of the state's clip at speed 1.
    float Length = 0.0f;
    // The state's own speed, and the value of its speed-multiplier parameter (1 without one).
    float Speed = 1.0f;
    float SpeedMultiplier = 1.0f;
    bool Loop = false;

    [[nodiscard]] bool IsName(std::string_view name) const { return NameHash != 0 && NameHash == AnimatorHash(name); }
};

} // namespace engine
