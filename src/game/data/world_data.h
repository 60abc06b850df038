#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "game/data/building_construction_data.h"
#include "game/data/factory_data.h"
#include "game/data/item_generator_data.h"
#include "game/data/mission_data.h"
#include "game/data/permanent_item_data.h"
#include "game/data/storage_data.h"
#include "game/data/tile_construction_data.h"
#include "game/data/worker_data.h"

namespace game {

// The saved state of the world. Every list is matched by key, never by position.
struct WorldData {
    MissionData Mission;
    std::vector<BuildingConstructionData> BuildingConstructionList;
    std::vector<TileConstructionData> TileConstructionList;
    std::vector<std::string> CompletedBuildingList;
    std::vector<std::string> CompletedTileList;
    std::vector<WorkerData> WorkerList;
    std::vector<StorageData> StorageList;
    std::vector<FactoryData> Factories;
    std::vector<ItemGeneratorData> ItemGenerators;
    std::vector<PermanentItemData> PermanentItems;
    // Written as the player moves; never read back, the player starts at the island's spawn point.
    glm::vec3 CharacterPosition{0.0f, 0.0f, 0.0f};
    std::int32_t CurrentIslandIndex = 0;
};

} // namespace game
