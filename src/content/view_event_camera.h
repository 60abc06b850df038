#pragma once

#include "engine/ui/event_camera.h"

namespace content {

// The graphics camera on the same object, as the interface sees it: a world-space canvas given this
// as its world camera is hit where that camera shows it, on the screen the platform reported to the
// canvas registry. Without a camera on the object, rays run along +Z from the origin.
class ViewEventCamera : public engine::EventCamera {
public:
    [[nodiscard]] engine::ScreenRay ScreenPointToRay(const engine::Vector2& screenPoint) const override;
    [[nodiscard]] engine::Vector3 WorldToScreenPoint(const engine::Vector3& worldPoint) const override;
};

} // namespace content
