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
    : Owner(&owner), Volume(owner.WorldVolume(owner.GetTransform().LossyScale())),
      Shape(std::in_place_type<btSphereShape>, 0.0f) {
    BuildShape();
    Object.setUserPointer(this);
    Fit();
}

void PhysicsBody::Fit() {
    const Transform& transform = Owner->GetTransform();
    const ColliderVolume volume = Owner->WorldVolume(transform.LossyScale());
    if (volume != Volume) {
        Volume = volume;
        BuildShape();
    }
    const btQuaternion rotation = ToBullet(transform.Rotation()) * VolumeTurn(Volume);
    Object.setWorldTransform(btTransform(rotation, ToBullet(transform.TransformPoint(Owner->Center()))));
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
