#pragma once

#include "engine/physics/collider.h"

namespace engine {

// A ball; under a non-uniform scale it keeps round and takes the largest scale component.
class SphereCollider : public Collider {
public:
    explicit SphereCollider(float radius = 0.5f) : radius(radius) {}

    [[nodiscard]] float Radius() const { return radius; }
    void SetRadius(float value) {
        radius = value;
        Changed();
    }

    [[nodiscard]] ColliderVolume WorldVolume(const Vector3& lossyScale) const override;

private:
    float radius;
};

} // namespace engine
