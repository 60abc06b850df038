/*
 * Reads and changes the saved state of buildings, held in two lists of the world data:
 * construction records and completed keys. SetCompletedBuilding moves a key from the first to the
 * second, and GetBuildingState lets the second decide before it looks at a record.
 */
#include "game/world/building_records.h"

#include <algorithm>

#include "game/world/record_lookup.h"

namespace game {

BuildingConstructionData& GetBuildingData(WorldData& data, const std::string& key) {
    return FindOrAddRecord(data.BuildingConstructionList, &BuildingConstructionData::Key, key);
}

BuildingConstructionData* FindBuildingData(WorldData& data, const std::string& key) {
    return FindRecord(data.BuildingConstructionList, &BuildingConstructionData::Key, key);
}

BuildingState GetBuildingState(WorldData& data, const std::string& key) {
    // Asked first because GetBuildingData appends a record even for a completed key; such a record
    // must not make the building look unfinished.
    if (IsBuildingCompleted(data, key)) {
        return BuildingState::Completed;
    }
    const BuildingConstructionData* record = FindBuildingData(data, key);
    return record != nullptr ? record->State : BuildingState::None;
}

bool IsBuildingCompleted(const WorldData& data, const std::string& key) {
    return std::find(data.CompletedBuildingList.begin(), data.CompletedBuildingList.end(), key) !=
           data.CompletedBuildingList.end();
}

void SetCompletedBuilding(WorldData& data, const std::string& key) {
    // Keeps the key from being listed twice when completion is reported again.
    if (IsBuildingCompleted(data, key)) {
        return;
    }
    std::erase_if(data.BuildingConstructionList,
                  [&key](const BuildingConstructionData& record) { return record.Key == key; });
    data.CompletedBuildingList.push_back(key);
}

} // namespace game
