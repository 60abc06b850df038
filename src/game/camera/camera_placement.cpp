#include "game/camera/camera_placement.h"

#include <algorithm>

#include "engine/math/quaternion.h"

namespace game {

engine::Vector3 FollowLookPoint(const engine::Vector3& lookPoint, const engine::Vector3& goal, float step) {
    const float t = std::clamp(step, 0.0f, 1.0f);
    // Weighted on both ends, so that t == 1 gives `goal` to the last bit.
    return lookPoint * (1.0f - t) + goal * t;
}

engine::Vector3 CameraOffset(float yaw, float pitch, float distance) {
    // Euler turns about X before Y, which is the order the offset needs.
    return engine::Quaternions::Euler(yaw, pitch, 0.0f) * engine::Vector3(0.0f, 0.0f, -distance);
}

void PlaceCamera(engine::Transform& camera, const engine::Vector3& lookPoint, float yaw, float pitch,
                 float distance) {
    camera.SetPosition(lookPoint + CameraOffset(yaw, pitch, distance));
    camera.LookAt(lookPoint);
}

} // namespace game
