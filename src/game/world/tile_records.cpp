#include "game/world/tile_records.h"

#include <algorithm>

namespace game {

TileConstructionData& GetTileData(WorldData& data, const std::string& key) {
    if (TileConstructionData* found = FindTileData(data, key)) {
        return *found;
    }
    TileConstructionData& added = data.TileConstructionList.emplace_back();
    added.Key = key;
    return added;
}

TileConstructionData* FindTileData(WorldData& data, const std::string& key) {
    const auto found = std::find_if(data.TileConstructionList.begin(), data.TileConstructionList.end(),
                                    [&key](const TileConstructionData& record) { return record.Key == key; });
    return found != data.TileConstructionList.end() ? &*found : nullptr;
}

bool IsTileCompleted(const WorldData& data, const std::string& key) {
    return std::find(data.CompletedTileList.begin(), data.CompletedTileList.end(), key) !=
           data.CompletedTileList.end();
}

void SetCompletedTile(WorldData& data, const std::string& key) {
    std::erase_if(data.TileConstructionList, [&key](const TileConstructionData& record) { return record.Key == key; });
    if (!IsTileCompleted(data, key)) {
        data.CompletedTileList.push_back(key);
    }
}

} // namespace game
