#pragma once

#include "engine/core/component.h"
#include "engine/math/vector.h"

namespace game {

// A ball of diameter `range` around the object: walkers head for the point of its boundary nearest
// to them, from where they reach the object.
class Region : public engine::Behaviour {
public:
    // Set in the scene. A diameter.
    float range = 2.0f;

    // The boundary point nearest to `pos`; the centre itself for a position at the centre.
    [[nodiscard]] engine::Vector3 GetNearPos(const engine::Vector3& pos) const;
};

} // namespace game
