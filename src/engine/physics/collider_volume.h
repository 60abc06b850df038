#pragma once

#include <variant>

#include "engine/math/vector.h"

namespace engine {

// The size of a collider's volume once its object's scale is applied; the physics world turns it
// into a collision shape and rebuilds that shape only when the volume changes.
struct SphereVolume {
    float Radius = 0.0f;
    bool operator==(const SphereVolume&) const = default;
};

struct BoxVolume {
    Vector3 HalfExtents{0.0f};
    bool operator==(const BoxVolume&) const = default;
};

// The local axis a capsule lies along.
enum class CapsuleDirection { X, Y, Z };

// Two hemispheres joined by a cylinder.
struct CapsuleVolume {
    float Radius = 0.0f;
    float HalfCylinderHeight = 0.0f;
    CapsuleDirection Direction = CapsuleDirection::Y;
    bool operator==(const CapsuleVolume&) const = default;
};

using ColliderVolume = std::variant<SphereVolume, BoxVolume, CapsuleVolume>;

} // namespace engine
