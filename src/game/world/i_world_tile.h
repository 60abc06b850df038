#pragma once

#include <string>

#include "game/data/tile_construction_data.h"

namespace game {

// What the world controller needs of a tile to register it and restore it at start. Tiles implement
// it on their scene component; the world finds the active ones among its descendants.
class IWorldTile {
public:
    virtual ~IWorldTile() = default;

    // The key the tile's saved state is filed under; unique in the world.
    [[nodiscard]] virtual std::string TileKey() const = 0;
    // Every tile first goes to this state, before any saved state is applied.
    virtual void InitDisabledState() = 0;
    // Applied for a saved construction record under the tile's key. The record is good only during
    // the call.
    virtual void InitConstructionState(const TileConstructionData& record) = 0;
    virtual void InitCompletedState() = 0;
};

} // namespace game
