#pragma once

#include <cstdint>

namespace game {

// Saved as its integer value, so the numbers must never change.
enum class BuildingState : std::int32_t {
    None = 0,
    NotReady = 1,
    Ready = 2,
    Completed = 3,
};

} // namespace game
