#include "game/world/building_records.h"

#include <algorithm>

namespace game {

BuildingConstructionData& GetBuildingData(WorldData& data, const std::string& key) {
    if (BuildingConstructionData* found = FindBuildingData(data, key)) {
        return *found;
    }
    BuildingConstructionData& added = data.BuildingConstructionList.emplace_back();
    added.Key = key;
    return added;
}

BuildingConstructionData* FindBuildingData(WorldData& data, const std::string& key) {
    for (BuildingConstructionData& record : data.BuildingConstructionList) {
        if (record.Key == key) {
            return &record;
        }
    }
    return nullptr;
}

bool IsBuildingCompleted(const WorldData& data, const std::string& key) {
    return std::find(data.CompletedBuildingList.begin(), data.CompletedBuildingList.end(), key) !=
           data.CompletedBuildingList.end();
}

void SetCompletedBuilding(WorldData& data, const std::string& key) {
    if (IsBuildingCompleted(data, key)) {
        return;
    }
    std::erase_if(data.BuildingConstructionList,
                  [&key](const BuildingConstructionData& record) { return record.Key == key; });
    data.CompletedBuildingList.push_back(key);
}

} // namespace game
