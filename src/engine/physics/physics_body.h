#pragma once

// Internal to the physics folder: the only header that includes Bullet, so that the rest of the
// game never sees it.

#include <variant>

#include <btBulletCollisionCommon.h>

#include "engine/physics/collider_volume.h"

namespace engine {

class Collider;

// What Bullet knows of one collider. The shape lives in place, so a refit never allocates and the
// collision object's pointer to it stays valid; a collider's kind never changes, nor does the shape's.
struct PhysicsBody {
    explicit PhysicsBody(Collider& owner);
    PhysicsBody(const PhysicsBody&) = delete;
    PhysicsBody& operator=(const PhysicsBody&) = delete;

    // Follows the owner's transform and size.
    void Fit();

    [[nodiscard]] static Collider& OwnerOf(const btCollisionObject& object) {
        return *static_cast<PhysicsBody*>(object.getUserPointer())->Owner;
    }

    Collider* Owner;
    ColliderVolume Volume;
    std::variant<btSphereShape, btBoxShape, btCapsuleShape> Shape;
    btCollisionObject Object;
    // Whether Object is in the Bullet world, which it is while the owner is switched on.
    bool InWorld = false;

private:
    void BuildShape();
};

} // namespace engine
