#pragma once

#include "engine/core/component.h"
#include "engine/math/vector.h"

namespace engine {

// A line from a camera through a screen point, into the world.
struct ScreenRay {
    Vector3 origin{0.0f};
    Vector3 direction{0.0f, 0.0f, 1.0f};
};

// A camera as the UI sees it: what maps screen pixels (origin bottom-left, y up) to world rays and
// back, for canvases placed in the world. Overlay canvases need none: their world space is the screen.
class EventCamera : public Behaviour {
public:
    [[nodiscard]] virtual ScreenRay ScreenPointToRay(const Vector2& screenPoint) const = 0;
    // The screen pixel of a world point; z is its distance in front of the camera.
    [[nodiscard]] virtual Vector3 WorldToScreenPoint(const Vector3& worldPoint) const = 0;
};

} // namespace engine
