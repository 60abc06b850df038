#pragma once

#include <string>

#include "game/data/building_construction_data.h"

namespace game {

// What the world controller needs of a building to register it and restore it at start. Buildings
// implement it on their scene component; the world finds them among its descendants.
class IWorldBuilding {
public:
    virtual ~IWorldBuilding() = default;

    // The key the building's saved state is filed under; unique in the world.
    [[nodiscard]] virtual const std::string& BuildingKey() const = 0;
    // Every building first goes to this state, before any saved state is applied.
    virtual void InitDisabledState() = 0;
    // Applied for a saved construction record under the building's key. The record is good only
    // during the call.
    virtual void InitConstructionState(const BuildingConstructionData& record) = 0;
    virtual void InitCompletedState() = 0;
};

} // namespace game
