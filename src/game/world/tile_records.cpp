/*
 * Keeps each tile's key in one of two saved lists, construction records or completed keys.
 * GetTileData appends without looking at the completed list, so callers ask IsTileCompleted first.
 */
#include "game/world/tile_records.h"

#include <algorithm>

#include "game/world/record_lookup.h"

namespace game {

TileConstructionData& GetTileData(WorldData& data, const std::string& key) {
    return FindOrAddRecord(data.TileConstructionList, &TileConstructionData::Key, key);
}

TileConstructionData* FindTileData(WorldData& data, const std::string& key) {
    return FindRecord(data.TileConstructionList, &TileConstructionData::Key, key);
}

bool IsTileCompleted(const WorldData& data, const std::string& key) {
    return std::find(data.CompletedTileList.begin(), data.CompletedTileList.end(), key) != data.CompletedTileList.end();
}

void SetCompletedTile(WorldData& data, const std::string& key) {
    // A record left under construction beside a completed key (an old save) goes too.
    std::erase_if(data.TileConstructionList, [&key](const TileConstructionData& record) { return record.Key == key; });
    // Completing a tile twice must not list it twice; the list is a plain vector without that
    // guarantee.
    if (!IsTileCompleted(data, key)) {
        data.CompletedTileList.push_back(key);
    }
}

} // namespace game
