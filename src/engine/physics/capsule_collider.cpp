#include "engine/physics/capsule_collider.h"

#include <algorithm>

#include <glm/common.hpp>

namespace engine {

ColliderVolume CapsuleCollider::WorldVolume(const Vector3& lossyScale) const {
    const Vector3 scale = glm::abs(lossyScale);
    const int axis = static_cast<int>(direction);
    // The round section keeps round under a non-uniform scale, so it takes the larger of the other two.
    const float radial = std::max(scale[(axis + 1) % 3], scale[(axis + 2) % 3]);
    const float scaledRadius = radius * radial;
    const float halfCylinder = std::max(0.0f, 0.5f * height * scale[axis] - scaledRadius);
    return CapsuleVolume{scaledRadius, halfCylinder, direction};
}

} // namespace engine
