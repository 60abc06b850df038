#pragma once

#include <memory>

#include "engine/core/component.h"
#include "engine/math/vector.h"
#include "engine/physics/collider_volume.h"

namespace engine {

class PhysicsWorld;
struct PhysicsBody;

// A volume attached to a scene object. It takes part in overlap queries and trigger notices while it
// is enabled and its object is active; its pose follows the object's transform at each physics step.
// Tag and layer are the object's.
class Collider : public Behaviour {
public:
    ~Collider() override;

    [[nodiscard]] bool IsTrigger() const { return isTrigger; }
    void SetIsTrigger(bool value) {
        isTrigger = value;
        Changed();
    }
    // Offset of the volume from the object's origin, in the object's local space.
    [[nodiscard]] const Vector3& Center() const { return center; }
    void SetCenter(const Vector3& value) {
        center = value;
        Changed();
    }

    // The volume's size under the object's lossy scale.
    [[nodiscard]] virtual ColliderVolume WorldVolume(const Vector3& lossyScale) const = 0;

    // The world's registration follows the engine's lifecycle; colliders do not override it.
    void OnEnable() final;
    void OnDisable() final;
    void OnDestroy() final;

protected:
    Collider();
    // Every setter of the volume calls it: the world looks at a collider at a step only when its
    // transform or its volume changed.
    void Changed();

private:
    friend class PhysicsWorld;

    bool isTrigger = false;
    Vector3 center{0.0f};
    // Made when first switched on; the world keeps it in Bullet until the collider is destroyed.
    std::unique_ptr<PhysicsBody> body;
    PhysicsWorld* world = nullptr;
};

} // namespace engine
