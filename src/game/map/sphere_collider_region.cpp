/*
 * Keeps a reference to the SphereCollider on its own object, looked up in Awake and again by
 * UpdateRange when the reference is empty. Without a sphere, UpdateRange changes nothing.
 */
#include "game/map/sphere_collider_region.h"

#include "engine/core/game_object.h"

namespace game {

void SphereColliderRegion::Awake() { FindSphere(); }

void SphereColliderRegion::UpdateRange() {
    // The scene may add the sphere after the region.
    if (!sphereCollider) {
        FindSphere();
    }
    if (engine::SphereCollider* sphere = sphereCollider.Get()) {
        sphere->SetRadius(range * 0.5f);
    }
}

void SphereColliderRegion::FindSphere() {
    if (engine::SphereCollider* found = GetGameObject().GetComponent<engine::SphereCollider>()) {
        sphereCollider = found->SelfRef<engine::SphereCollider>();
    }
}

} // namespace game
