#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/physics/layer_mask.h"

namespace engine {
class Collider;
class Transform;
} // namespace engine

namespace game {

// Lists the objects in a cone in front of a character: the colliders on `layerMask` within a ball of
// diameter `range` whose flat direction from the scanner lies within `angle` of its facing. A scan
// reuses the component's hit buffer and result list and allocates nothing.
class ObjectScaner : public engine::Behaviour {
public:
    // Set in the scene.
    int layerMask = engine::LayerMask::Everything;
    // Hits seen per scan, at most; read once, when the component is created.
    int maxCount = 10;
    // A diameter.
    float range = 1.0f;
    // Full width of the cone, in degrees.
    float angle = 180.0f;

    void Awake() override;

    // Scan(range, angle) with the component's own values.
    [[nodiscard]] const std::vector<engine::Transform*>& Scan();
    // The transforms of the hits within the cone, in the order the overlap query returned them. The list
    // is the component's own, refilled by the next scan; its entries are good for the current frame only.
    [[nodiscard]] const std::vector<engine::Transform*>& Scan(float scanRange, float scanAngle);

private:
    std::vector<engine::Transform*> objects;
    // The hit buffer, of `maxCount` entries.
    std::vector<engine::Collider*> colliders;
};

} // namespace game
