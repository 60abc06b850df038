#include "engine/physics/physics_body.h"

#include "engine/core/game_object.h"
#include "engine/physics/collider.h"

namespace engine {

namespace {

btVector3 ToBullet(const Vector3& v) { return btVector3(v.x, v.y, v.z); }

btQuaternion ToBullet(const Quaternion& q) { return btQuaternion(q.x, q.y, q.z, q.w); }

// Bullet's capsule lies along Y; this turn lays it along the collider's axis.
btQuaternion CapsuleTurn(CapsuleDirection direction) {
    switch (direction) {
    case CapsuleDirection::X:
        return btQuaternion(btVector3(0, 0, 1), -SIMD_HALF_PI);
    case CapsuleDirection::Z:
        return btQuaternion(btVector3(1, 0, 0), SIMD_HALF_PI);
    case CapsuleDirection::Y:
        break;
    }
    return btQuaternion::getIdentity();
}

btQuaternion VolumeTurn(const ColliderVolume& volume) {
    if (const auto* capsule = std::get_if<CapsuleVolume>(&volume)) {
        return CapsuleTurn(capsule->Direction);
    }
    return btQuaternion::getIdentity();
}

} // namespace

PhysicsBody::PhysicsBody(Collider& owner)
    : Owner(&owner), Layer(owner.GetGameObject().Layer()), Volume(SphereVolume{}),
      Shape(std::in_place_type<btSphereShape>, 0.0f) {
    Object.setUserPointer(this);
    Object.setCollisionShape(&std::get<btSphereShape>(Shape));
    // What Follow compares against starts as a point ball at rest at the origin, which is what the
    // collision object holds now; anything else is a change and is taken over.
    Follow();
}

bool PhysicsBody::Follow() {
    const Transform& transform = Owner->GetTransform();
    // Each world value walks the parent chain once.
    const Vector3 newCentre = transform.TransformPoint(Owner->Center());
    const Quaternion newRotation = transform.Rotation();
    const ColliderVolume volume = Owner->WorldVolume(transform.LossyScale());
    const bool trigger = Owner->IsTrigger();
    if (newCentre == centre && newRotation == rotation && volume == Volume && trigger == isTrigger) {
        return false;
    }
    centre = newCentre;
    rotation = newRotation;
    isTrigger = trigger;
    if (volume != Volume) {
        Volume = volume;
        BuildShape();
    }
    Object.setWorldTransform(btTransform(ToBullet(rotation) * VolumeTurn(Volume), ToBullet(centre)));
    return true;
}

void PhysicsBody::BuildShape() {
    struct Builder {
        PhysicsBody& body;
        void operator()(const SphereVolume& v) const { body.Shape.emplace<btSphereShape>(v.Radius); }
        void operator()(const BoxVolume& v) const { body.Shape.emplace<btBoxShape>(ToBullet(v.HalfExtents)); }
        void operator()(const CapsuleVolume& v) const {
            body.Shape.emplace<btCapsuleShape>(v.Radius, 2.0f * v.HalfCylinderHeight);
        }
    };
    std::visit(Builder{*this}, Volume);
    Object.setCollisionShape(std::visit([](auto& shape) -> btCollisionShape* { return &shape; }, Shape));
}

} // namespace engine
