/*
 * Forwards each call to the current runtime's physics world, looked up anew every time, so no
 * state is held here.
 */
#pragma once

#include <span>

#include "engine/core/runtime.h"
#include "engine/physics/physics_world.h"

namespace engine {

// Shorthands for the queries that gameplay code makes of the running engine's physics world.
class Physics {
public:
    // The default mask has all 32 layer bits set, yet a layer outside 0..31 is in no mask.
    [[nodiscard]] static int OverlapSphereNonAlloc(const Vector3& centre, float radius, std::span<Collider*> results,
                                                   int layerMask = LayerMask::Everything) {
        return Runtime::Current().Service<PhysicsWorld>().OverlapSphereNonAlloc(centre, radius, results, layerMask);
    }

    // Overlap queries heed only their own mask, so a pair ignored here can still be found by them.
    static void IgnoreLayerCollision(int a, int b, bool ignore = true) {
        Runtime::Current().Service<PhysicsWorld>().IgnoreLayerCollision(a, b, ignore);
    }

    [[nodiscard]] static bool GetIgnoreLayerCollision(int a, int b) {
        return Runtime::Current().Service<PhysicsWorld>().GetIgnoreLayerCollision(a, b);
    }
};

} // namespace engine
