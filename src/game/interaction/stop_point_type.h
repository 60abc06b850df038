#pragma once

#include <cstdint>

namespace game {

// Which interaction ability answers a stop point. The numbers are authored in the scenes.
enum class StopPointType : std::int32_t {
    ItemRequirement = 0,
    SellItems = 1,
    TakeItems = 2,
    InvokeEvent = 3,
};

} // namespace game
