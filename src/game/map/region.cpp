/*
 * Projects a position onto the region's boundary; positions inside are pushed outwards.
 */
#include "game/map/region.h"

#include "engine/core/transform.h"

namespace game {

engine::Vector3 Region::GetNearPos(const engine::Vector3& pos) const {
    const engine::Vector3 centre = GetTransform().Position();
    const engine::Vector3 toCentre = centre - pos;
    const float length = glm::length(toCentre);
    const engine::Vector3 direction = length > 0.00001f ? toCentre / length : engine::Vector3(0.0f);
    // With the centre at the origin and range 2, (5, 0, 0) gives direction (-1, 0, 0) and the
    // result (1, 0, 0).
    return centre - direction * (range * 0.5f);
}

} // namespace game
