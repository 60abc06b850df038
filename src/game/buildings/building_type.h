#pragma once

#include <cstdint>

namespace game {

// How a finished building stands for walkers. Set in the scene.
enum class BuildingType : std::int32_t {
    // An ordinary building: shown when finished, blocking as its enableObstacle says.
    Structure = 0,
    // Shown when finished, and walkers pass through it.
    Block = 1,
    // A barrier removed by paying for it: hidden when finished, and walkers pass.
    RemoveBlock = 2,
};

} // namespace game
