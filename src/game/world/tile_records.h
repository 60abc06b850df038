#pragma once

#include <string>

#include "game/data/tile_construction_data.h"
#include "game/data/world_data.h"

namespace game {

// The saved state of tiles, looked up by key (ordinal, case-sensitive, first match). A key is either
// under construction (a record in TileConstructionList) or completed (in CompletedTileList). As with
// buildings, a record's address is good only until its list changes.

// The construction record under key; a new one (no items) is appended when there is none.
[[nodiscard]] TileConstructionData& GetTileData(WorldData& data, const std::string& key);
[[nodiscard]] bool IsTileCompleted(const WorldData& data, const std::string& key);
// Removes every construction record under key and lists the key as completed, once.
void SetCompletedTile(WorldData& data, const std::string& key);

} // namespace game
