#pragma once

#include "engine/physics/collider.h"

namespace engine {

// A capsule along one local axis. `height` is end to end, caps included; a height under twice the
// radius leaves a ball.
class CapsuleCollider : public Collider {
public:
    explicit CapsuleCollider(float radius = 0.5f, float height = 2.0f,
                             CapsuleDirection direction = CapsuleDirection::Y)
        : radius(radius), height(height), direction(direction) {}

    [[nodiscard]] float Radius() const { return radius; }
    void SetRadius(float value) {
        radius = value;
        Changed();
    }
    [[nodiscard]] float Height() const { return height; }
    void SetHeight(float value) {
        height = value;
        Changed();
    }
    [[nodiscard]] CapsuleDirection Direction() const { return direction; }
    void SetDirection(CapsuleDirection value) {
        direction = value;
        Changed();
    }

    [[nodiscard]] ColliderVolume WorldVolume(const Vector3& lossyScale) const override;

private:
    float radius;
    float height;
    CapsuleDirection direction;
};

} // namespace engine
