#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "game/map/visible_object.h"

namespace game {

// Carried by a walker: the objects it pops in and out when it enters and leaves a visible region.
class VisibleObjectController : public engine::Behaviour {
public:
    // Set in the scene. Destroyed ones are skipped.
    std::vector<engine::Ref<VisibleObject>> visibleObjects;

    // Visible(value) on each object, in list order.
    virtual void Set(bool value);
};

} // namespace game
