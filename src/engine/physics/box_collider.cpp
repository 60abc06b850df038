/*
 * Gives a box's half extents under its object's scale.
 */
#include "engine/physics/box_collider.h"

#include <glm/common.hpp>

namespace engine {

ColliderVolume BoxCollider::WorldVolume(const Vector3& lossyScale) const {
    // The absolute value keeps mirrored scales positive: size 2 at scale -3 gives 3.
    return BoxVolume{0.5f * size * glm::abs(lossyScale)};
}

} // namespace engine
