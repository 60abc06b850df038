/*
 * Range and facing tests between two transforms, both inclusive at their limit.
 */
#include "framework/math/transform_extentions.h"

#include <algorithm>
#include <cmath>

#include <glm/trigonometric.hpp>

#include "engine/core/transform.h"

namespace Quillon::TransformExtentions {

bool CheckAngle(const engine::Transform& source, const engine::Transform& target, float angle) {
    engine::Vector3 toTarget = target.Position() - source.Position();
    toTarget.y = 0.0f;
    const engine::Vector3 forward = source.Forward();
    const float lengths = std::sqrt(glm::dot(forward, forward) * glm::dot(toTarget, toTarget));
    // Too short to have a direction: counts as straight ahead.
    float between = 0.0f;
    // Rounding can push the cosine slightly past 1, where acos returns NaN and the comparison
    // below would fail, hence the clamp.
    if (lengths >= 1e-15f) {
        between = glm::degrees(std::acos(std::clamp(glm::dot(forward, toTarget) / lengths, -1.0f, 1.0f)));
    }
    // Half the cone lies on each side of the facing: an angle of 90 accepts up to 45 degrees
    // either way.
    return between <= angle * 0.5f;
}

bool CheckDistance(const engine::Transform& source, const engine::Transform& target, float distance) {
    return engine::Distance(source.Position(), target.Position()) <= distance;
}

} // namespace Quillon::TransformExtentions
