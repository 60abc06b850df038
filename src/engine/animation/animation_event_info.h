#pragma once

#include <string_view>

#include "engine/animation/animator_state_info.h"

namespace engine {

// An event of a clip, as the animator delivers it when the playhead passes it.
struct AnimationEventInfo {
    // The event's name; it refers into the clip, so copy it to keep it past the call.
    std::string_view Name;
    // The event's time in its clip, 0 (start) to 1 (end); not the playhead's time.
    float NormalizedTime = 0.0f;
    int LayerIndex = 0;
    AnimatorStateInfo StateInfo;
};

} // namespace engine
