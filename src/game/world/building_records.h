#pragma once

#include <string>

#include "game/data/building_construction_data.h"
#include "game/data/world_data.h"

namespace game {

// The saved state of buildings, looked up by key (ordinal, case-sensitive, first match). A key is either
// under construction (a record in BuildingConstructionList) or completed (in CompletedBuildingList).
//
// A record's address is good only until the list grows or shrinks: callers look it up again rather
// than keep it across frames.

// The construction record under key; a new one (no items, state None) is appended when there is none.
[[nodiscard]] BuildingConstructionData& GetBuildingData(WorldData& data, const std::string& key);
// The construction record under key, or null; creates nothing.
[[nodiscard]] BuildingConstructionData* FindBuildingData(WorldData& data, const std::string& key);
// Completed when the key is listed as completed, else the record's state, else None; creates nothing.
[[nodiscard]] BuildingState GetBuildingState(WorldData& data, const std::string& key);
[[nodiscard]] bool IsBuildingCompleted(const WorldData& data, const std::string& key);
// Removes every construction record under key and lists the key as completed, once.
void SetCompletedBuilding(WorldData& data, const std::string& key);

} // namespace game
