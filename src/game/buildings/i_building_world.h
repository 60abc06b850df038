#pragma once

#include <string>

#include "game/data/building_construction_data.h"

namespace game {

class BuildingController;

// What buildings need from the world controller: their saved records by key and the registered
// buildings. The world controller implements it and registers itself as the current one while it
// exists (and clears it when it goes).
//
// A record's address is good only until the saved lists change: callers look it up again rather than
// keep it.
class IBuildingWorld {
public:
    virtual ~IBuildingWorld() = default;

    // The saved record under key; a new one (no items, state None) is added to the saved list when
    // there is none.
    [[nodiscard]] virtual BuildingConstructionData& GetBuildingData(const std::string& key) = 0;
    // The saved record under key, or null; creates nothing.
    [[nodiscard]] virtual BuildingConstructionData* FindBuildingData(const std::string& key) = 0;
    // Removes the record under key and lists the key as completed.
    virtual void SetCompletedBuilding(const std::string& key) = 0;
    // The building registered under key, or null.
    [[nodiscard]] virtual BuildingController* FindBuilding(const std::string& key) = 0;

    [[nodiscard]] static IBuildingWorld* Current() { return current; }
    static void SetCurrent(IBuildingWorld* world) { current = world; }

private:
    inline static IBuildingWorld* current = nullptr;
};

} // namespace game
