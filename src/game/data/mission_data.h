#pragma once

#include <cstdint>

namespace game {

// Progress through the ordered mission list.
struct MissionData {
    std::int32_t MissionIndex = 0;
    std::int32_t CompletedCount = 0;
};

} // namespace game
