#pragma once

#include <string_view>

#include "engine/animation/animator_state_info.h"

namespace Quillon {

// What an animation state's named moment hands to its listeners.
struct AnimatorStateEventInfo {
    AnimatorStateEventInfo(std::string_view eventName, const engine::AnimatorStateInfo& stateInfo, float normalizedTime,
                           int layerIndex)
        : eventName(eventName), normalizedTime(normalizedTime), layerIndex(layerIndex), stateInfo(stateInfo) {}

    // Refers into the state's authored list, so firing allocates nothing; copy it to keep it past the call.
    std::string_view eventName;
    // The moment as authored (0 = start of the clip, 1 = end), not where the playhead is now.
    float normalizedTime;
    int layerIndex;
    // The state as it played in the update that fired the moment.
    engine::AnimatorStateInfo stateInfo;
};

} // namespace Quillon
