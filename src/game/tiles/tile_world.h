#pragma once

#include <string>

#include "game/data/tile_construction_data.h"

namespace game {

// What tiles need from the world: their saved construction records and the completed list. The world
// controller implements it and registers itself as the current provider while it exists (and clears
// it when it goes). Without a provider no tile can be offered or booked into.
class ITileWorld {
public:
    virtual ~ITileWorld() = default;

    // The saved record under key, or a new empty one that is saved from now on.
    [[nodiscard]] virtual TileConstructionData& GetTileData(const std::string& key) = 0;
    // The saved record under key, or null; creates nothing.
    [[nodiscard]] virtual TileConstructionData* FindTileData(const std::string& key) = 0;
    // Drops the key's record and lists the key as completed.
    virtual void SetCompletedTile(const std::string& key) = 0;

    [[nodiscard]] static ITileWorld* Current() { return current; }
    static void SetCurrent(ITileWorld* world) { current = world; }

private:
    inline static ITileWorld* current = nullptr;
};

} // namespace game
