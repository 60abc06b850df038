#pragma once

#include <string>
#include <vector>

#include "game/design/item_type.h"
#include "game/design/map_object_type.h"

namespace game {

class UpgradeableValue;

// Everything a mission refers to, so that design data can be checked against the world before a game
// starts: what it looks up, and what it opens for construction. Keys may repeat.
struct MissionNeeds {
    // Looked up, switched or pointed at.
    std::vector<std::string> BuildingKeys;
    std::vector<std::string> TileKeys;
    std::vector<const ItemType*> ItemTypes;
    std::vector<const MapObjectType*> MapObjectTypes;
    std::vector<const UpgradeableValue*> UpgradeableValues;
    // Put into their construction state by the mission, at its begin, its end or as it goes.
    std::vector<std::string> OpenedTiles;
    // Made ready for construction at its begin or its end.
    std::vector<std::string> ReadiedBuildings;
};

} // namespace game
