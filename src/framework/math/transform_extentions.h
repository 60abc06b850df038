#pragma once

namespace engine {
class Transform;
}

namespace Quillon::TransformExtentions {

// True when `target` lies within a cone of full width `angle` degrees around the source's facing. The
// direction to the target is taken flat (height difference ignored); the facing is not flattened. A
// target at the source's own position always passes.
[[nodiscard]] bool CheckAngle(const engine::Transform& source, const engine::Transform& target, float angle);

// True when the two positions are at most `distance` apart.
[[nodiscard]] bool CheckDistance(const engine::Transform& source, const engine::Transform& target, float distance);

} // namespace Quillon::TransformExtentions
