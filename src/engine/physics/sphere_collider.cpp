/*
 * Sizes a ball by its largest scale magnitude, so mirroring is harmless: radius 0.5 under (1, -3,
 * 2) gives 1.5.
 */
#include "engine/physics/sphere_collider.h"

#include <glm/common.hpp>

namespace engine {

ColliderVolume SphereCollider::WorldVolume(const Vector3& lossyScale) const {
    const Vector3 scale = glm::abs(lossyScale);
    return SphereVolume{radius * glm::max(scale.x, glm::max(scale.y, scale.z))};
}

} // namespace engine
