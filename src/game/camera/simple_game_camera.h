#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/math/vector.h"

namespace game {

// A following camera with the game camera's placement rule and none of its extras (no instance, focus
// or zoom), for scenes that only need to follow one object.
class SimpleGameCamera : public engine::Behaviour {
public:
    // Set in the scene; the same meanings and defaults as on GameCamera, but the distance is kept.
    float yaw = 45.0f;
    float pitch = 45.0f;
    float distance = 10.0f;
    float speed = 10.0f;
    engine::Ref<engine::GameObject> target;

    // Follows `newTarget`, with the look point put on it at once. Leaves the enabled state alone.
    void SetTarget(engine::Transform& newTarget);
    // Moves the look point `step` of the way to the followed object and places the camera.
    void UpdatePosition(float step);

    [[nodiscard]] const engine::Vector3& TargetPos() const { return targetPos; }

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    engine::Vector3 targetPos{0.0f};
};

} // namespace game
