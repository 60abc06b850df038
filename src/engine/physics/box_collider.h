#pragma once

#include "engine/physics/collider.h"

namespace engine {

// A box of full edge lengths `size` along the object's local axes.
class BoxCollider : public Collider {
public:
    explicit BoxCollider(const Vector3& size = Vectors::One) : size(size) {}

    [[nodiscard]] const Vector3& Size() const { return size; }
    void SetSize(const Vector3& value) {
        size = value;
        Changed();
    }

    [[nodiscard]] ColliderVolume WorldVolume(const Vector3& lossyScale) const override;

private:
    Vector3 size;
};

} // namespace engine
