#pragma once

#include <span>

#include "engine/core/runtime.h"
#include "engine/physics/physics_world.h"

namespace engine {

// Shorthands for the queries that gameplay code makes of the running engine's physics world.
class Physics {
public:
    [[nodiscard]] static int OverlapSphereNonAlloc(const Vector3& centre, float radius, std::span<Collider*> results,
                                                   int layerMask = LayerMask::Everything) {
        return Runtime::Current().Service<PhysicsWorld>().OverlapSphereNonAlloc(centre, radius, results, layerMask);
    }
};

} // namespace engine
