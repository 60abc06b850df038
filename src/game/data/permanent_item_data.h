#pragma once

#include <cstdint>
#include <string>

#include <glm/vec3.hpp>

namespace game {

// An item object lying in the world that must survive a restart.
// The lower-case id and count are the names the saved text has always used.
struct PermanentItemData {
    std::int32_t id = 0;
    std::string ItemName;
    std::int32_t count = 0;
    glm::vec3 Position{0.0f, 0.0f, 0.0f};
};

} // namespace game
