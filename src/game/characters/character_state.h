#pragma once

#include <cstdint>

namespace game {

// Where the player character is: walking on an island, or carried by a boat between islands.
enum class CharacterState : std::int32_t {
    Free = 0,
    Boat = 1,
};

} // namespace game
