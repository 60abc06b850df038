#pragma once

#include <string>

namespace game {

// A named kind of map object; the world groups its map objects by kind.
struct MapObjectType {
    std::string ObjectName;
};

} // namespace game
