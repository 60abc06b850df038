#pragma once

#include "engine/math/vector.h"

namespace engine {

class EventCamera;
class RectTransform;

// Conversions between screen pixels and UI rectangles. Screen points are in pixels with the origin
// at the bottom-left and y up. `camera` is the canvas's event camera, or null for an overlay canvas,
// whose world space is the screen itself.
namespace RectTransformUtility {

// Where the screen point meets the rectangle's plane, in world space. False when the line of sight
// runs along the plane, or the plane lies behind the camera.
[[nodiscard]] bool ScreenPointToWorldPointInRectangle(const RectTransform& rect, const Vector2& screenPoint,
                                                      const EventCamera* camera, Vector3& worldPoint);
// The same point in the rectangle's own space (where its rect lives).
[[nodiscard]] bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, const Vector2& screenPoint,
                                                      const EventCamera* camera, Vector2& localPoint);
[[nodiscard]] bool RectangleContainsScreenPoint(const RectTransform& rect, const Vector2& screenPoint,
                                                const EventCamera* camera);
[[nodiscard]] Vector2 WorldToScreenPoint(const EventCamera* camera, const Vector3& worldPoint);

} // namespace RectTransformUtility

} // namespace engine
