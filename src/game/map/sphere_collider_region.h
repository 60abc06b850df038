#pragma once

#include "engine/core/ref.h"
#include "engine/physics/sphere_collider.h"
#include "game/map/region.h"

namespace game {

// A region with a trigger sphere on the same object.
class SphereColliderRegion : public Region {
public:
    void Awake() override;

    // Fits the sphere to the region: its radius becomes range × 0.5. The scene's builder calls it after
    // setting `range`; in the running game the radius stays as the scene made it.
    virtual void UpdateRange();

private:
    void FindSphere();

    engine::Ref<engine::SphereCollider> sphereCollider;
};

} // namespace game
