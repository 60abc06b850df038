#pragma once

#include "game/map/sphere_collider_region.h"

namespace game {

// A trigger region that shows a walker's visible objects while the walker is inside: colliders whose
// object carries a VisibleObjectController pop its objects in on entering and out on leaving; other
// colliders are ignored.
class VisibleRegion : public SphereColliderRegion {
public:
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
};

} // namespace game
