#include "engine/physics/collider.h"

#include "engine/core/runtime.h"
#include "engine/physics/physics_body.h"
#include "engine/physics/physics_world.h"

namespace engine {

Collider::Collider() = default;

Collider::~Collider() = default;

void Collider::OnEnable() {
    world = &Runtime::Current().Service<PhysicsWorld>();
    world->Enable(*this);
}

void Collider::Changed() {
    // Switched off, the collider is looked at anew when it comes on again.
    if (world != nullptr) {
        world->VolumeChanged(*this);
    }
}

void Collider::OnDisable() { world->Disable(*this); }

void Collider::OnDestroy() {
    // A collider that never came on was never known to the world.
    if (world != nullptr) {
        world->Unregister(*this);
    }
}

} // namespace engine
