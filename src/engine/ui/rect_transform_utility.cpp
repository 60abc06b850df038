/*
 * Converts screen points by casting a ray onto the rectangle's plane, then taking the hit into
 * local space, where it can be compared with the rectangle. The three rectangle tests build on one
 * another, so a ray that misses the plane makes all of them return false.
 */
#include "engine/ui/rect_transform_utility.h"

#include <cmath>

#include "engine/core/transform.h"
#include "engine/ui/event_camera.h"
#include "engine/ui/rect_transform.h"

namespace engine::RectTransformUtility {

bool ScreenPointToWorldPointInRectangle(const RectTransform& rect, const Vector2& screenPoint,
                                        const EventCamera* camera, Vector3& worldPoint) {
    // Without a camera the screen is the world's xy plane, looked at along +z.
    const ScreenRay ray = camera != nullptr ? camera->ScreenPointToRay(screenPoint)
                                            : ScreenRay{{screenPoint.x, screenPoint.y, 0.0f}, Vectors::Forward};
    const Transform& transform = rect.GetTransform();
    const Vector3 normal = transform.Forward();
    const float facing = glm::dot(normal, ray.direction);
    // A ray almost parallel to the plane would make the division below blow up.
    if (std::abs(facing) < 1e-6f) {
        return false;
    }
    // Counted in lengths of ray.direction. Dividing by facing cancels the normal's sign, so a
    // rectangle is hit from behind as well. On an overlay, an unrotated element at z -5 gives a
    // distance of -5.
    const float distance = glm::dot(transform.Position() - ray.origin, normal) / facing;
    // An overlay has no eye: elements pushed to negative z are still hit.
    if (camera != nullptr && distance < 0.0f) {
        return false;
    }
    worldPoint = ray.origin + ray.direction * distance;
    return true;
}

bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, const Vector2& screenPoint,
                                        const EventCamera* camera, Vector2& localPoint) {
    Vector3 world;
    if (!ScreenPointToWorldPointInRectangle(rect, screenPoint, camera, world)) {
        return false;
    }
    const Vector3 local = rect.GetTransform().InverseTransformPoint(world);
    localPoint = {local.x, local.y};
    return true;
}

bool RectangleContainsScreenPoint(const RectTransform& rect, const Vector2& screenPoint, const EventCamera* camera) {
    Vector2 local;
    // The conversion must come first: local is only filled in when it succeeds.
    return ScreenPointToLocalPointInRectangle(rect, screenPoint, camera, local) && rect.GetRect().Contains(local);
}

Vector2 WorldToScreenPoint(const EventCamera* camera, const Vector3& worldPoint) {
    if (camera == nullptr) {
        return {worldPoint.x, worldPoint.y};
    }
    const Vector3 screen = camera->WorldToScreenPoint(worldPoint);
    return {screen.x, screen.y};
}

} // namespace engine::RectTransformUtility
