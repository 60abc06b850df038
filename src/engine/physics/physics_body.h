#pragma once

// Internal to the physics folder: the only header that includes Bullet, so that the rest of the
// game never sees it.

#include <variant>

#include <btBulletCollisionCommon.h>

#include "engine/math/quaternion.h"
#include "engine/math/vector.h"
#include "engine/physics/collider_volume.h"

namespace engine {

class Collider;

// What Bullet knows of one collider. The shape lives in place, so a refit never allocates and the
// collision object's pointer to it stays valid; a collider's kind never changes, nor does the shape's.
// The object stays in the Bullet world from the collider's first switch-on until its destruction;
// switched off, it is filtered out of every pair instead, so that pooled objects cost no allocation.
struct PhysicsBody {
    explicit PhysicsBody(Collider& owner);
    PhysicsBody(const PhysicsBody&) = delete;
    PhysicsBody& operator=(const PhysicsBody&) = delete;

    // Follows the owner's transform, size and trigger flag, and says whether any of them changed
    // since the last call. The world calls it only when the owner's transform or volume changed.
    bool Follow();

    // Sets Live, and Bullet's activation state to match.
    void SetLive(bool live) {
        Live = live;
        const int state = !On ? DISABLE_SIMULATION : live ? ACTIVE_TAG : ISLAND_SLEEPING;
        // Written only when it changes, so that a resting body's collision object stays untouched.
        if (state != activationState) {
            activationState = state;
            Object.forceActivationState(state);
        }
    }

    [[nodiscard]] static PhysicsBody& Of(const btCollisionObject& object) {
        return *static_cast<PhysicsBody*>(object.getUserPointer());
    }

    // What a step reads of every body comes first, together.
    Collider* Owner;
    // The layer the broadphase filter was set from.
    int Layer;
    // Switched on, so taking part in pairs and queries.
    bool On = false;
    // Switched on or off, or refiltered, since the last step: live at the next one whatever its pose.
    bool LiveNextStep = false;
    // In the world's list of bodies to look at next step.
    bool Queued = false;
    // Where the world watches its transform while it is on; -1 when off.
    int WatchIndex = -1;
    // Moved, changed or switched during the step under way: only pairs with such a body can begin
    // or end touching. Bullet's activation state says the same, so that it touches pairs of these
    // bodies only.
    bool Live = false;

private:
    // What Follow last saw.
    bool isTrigger = false;
    int activationState = ACTIVE_TAG;
    Vector3 centre{0.0f};
    Quaternion rotation = Quaternions::Identity();

public:
    ColliderVolume Volume;
    std::variant<btSphereShape, btBoxShape, btCapsuleShape> Shape;
    btCollisionObject Object;

private:
    void BuildShape();
};

} // namespace engine
