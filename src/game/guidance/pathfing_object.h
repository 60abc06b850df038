#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "game/map/region.h"

namespace game {

// The walk-to region of a harvestable object, a storage or another target: where workers and
// missions stand to reach it, and whether it can be reached yet.
class PathfingObject : public Region {
public:
    // Set in the scene, may stay empty: the building whose completion opens the way. A component that
    // is no IBlockingBuilding, or one that has been destroyed, blocks nothing.
    engine::Ref<engine::Component> block;

    // True while `block` names a building that is not completed.
    [[nodiscard]] bool IsBlocking() const;
};

} // namespace game
