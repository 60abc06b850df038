/*
 * Finds nearby objects in two passes: a sphere query fills a fixed buffer, then an angle test
 * keeps those in the cone. Awake must run first, because it sizes the buffer.
 */
#include "game/map/object_scaner.h"

#include <algorithm>
#include <cstddef>
#include <span>

#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "framework/math/transform_extentions.h"

namespace game {

void ObjectScaner::Awake() {
    // A negative maxCount becomes 0 instead of wrapping to a huge size.
    const std::size_t capacity = static_cast<std::size_t>(std::max(0, maxCount));
    colliders.assign(capacity, nullptr);
    objects.reserve(capacity);
}

const std::vector<engine::Transform*>& ObjectScaner::Scan() { return Scan(range, angle); }

const std::vector<engine::Transform*>& ObjectScaner::Scan(float scanRange, float scanAngle) {
    objects.clear();
    const engine::Transform& self = GetTransform();
    const int count =
        engine::Physics::OverlapSphereNonAlloc(self.Position(), scanRange * 0.5f, std::span(colliders), layerMask);
    // Slots past `count` may still hold pointers from earlier scans, so only the first `count` are
    // read.
    for (engine::Collider* hit : std::span(colliders).first(static_cast<std::size_t>(count))) {
        engine::Transform& transform = hit->GetTransform();
        if (Quillon::TransformExtentions::CheckAngle(self, transform, scanAngle)) {
            objects.push_back(&transform);
        }
    }
    return objects;
}

} // namespace game
