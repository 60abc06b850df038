#pragma once

#include <string>

namespace game {

class IBuildingWorld;

// The mission command that switches a building's stop point on or off, for missions that open or close
// a building's spot. Until missions come, missions call Execute directly.
struct BuildingStopPointSetActive {
    std::string buildingKey;
    bool value = true;

    // Switches the first stop point among the building's descendants (inactive ones included). A key with
    // no building, or a building without a stop point, is logged and changes nothing.
    void Execute(IBuildingWorld& world) const;
};

} // namespace game
