#pragma once

#include "engine/core/transform.h"
#include "engine/math/vector.h"

namespace game {

// The placement rule shared by the game's following cameras: a fixed offset from a smoothed look point.

// The look point after one step of ordinary following: `step` (clamped to 0..1) of the way to `goal`.
// A step of 1 or more lands exactly on `goal`, so a long frame never overshoots.
[[nodiscard]] engine::Vector3 FollowLookPoint(const engine::Vector3& lookPoint, const engine::Vector3& goal,
                                              float step);

// From the look point to the camera: (0, 0, -distance) turned `yaw` degrees about X (a positive angle
// lifts the camera above the look point), then `pitch` degrees about Y.
[[nodiscard]] engine::Vector3 CameraOffset(float yaw, float pitch, float distance);

// Puts the camera at the look point plus its offset, looking at the look point with the world's up.
void PlaceCamera(engine::Transform& camera, const engine::Vector3& lookPoint, float yaw, float pitch,
                 float distance);

} // namespace game
