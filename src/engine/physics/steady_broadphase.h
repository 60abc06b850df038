#pragma once

// Internal to the physics folder, like physics_body.h.

#include <btBulletCollisionCommon.h>

namespace engine {

// Bullet's tree broadphase keeps two trees: bodies that moved lately and bodies at rest. A body that
// rests for two steps hops into the resting tree and, once it moves again, hops back; each hop frees
// and allocates tree nodes. Pooled objects placed anew and workers that stop and go would allocate
// every frame. This one lets a body in the resting tree move there instead: a refit within one tree
// reuses the node it frees, so once every body has settled a step allocates nothing.
class SteadyBroadphase : public btDbvtBroadphase {
public:
    void setAabb(btBroadphaseProxy* proxy, const btVector3& aabbMin, const btVector3& aabbMax,
                 btDispatcher* dispatcher) override;
};

} // namespace engine
