/*
 * Maps points between world and screen using the object's transform and the lens values. World to
 * screen runs through the view and projection matrices; the way back scales by the view's half
 * extents, which avoids inverting a matrix. Rays are built from that reverse mapping.
 */
#include "engine/graphics/camera.h"

#include <cmath>

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/transform.h"

namespace engine {

namespace {

float Aspect(const Vector2& screenSize) { return screenSize.x / screenSize.y; }

} // namespace

glm::mat4 Camera::ViewMatrix() const {
    const Transform& transform = GetTransform();
    // The inverse of the camera's pose: move the camera to the origin first, then undo its
    // rotation.
    return glm::mat4_cast(glm::inverse(transform.Rotation())) * glm::translate(glm::mat4(1.0f), -transform.Position());
}

glm::mat4 Camera::ProjectionMatrix(float aspect) const {
    if (orthographic) {
        const float halfWidth = orthographicSize * aspect;
        return glm::orthoLH_NO(-halfWidth, halfWidth, -orthographicSize, orthographicSize, nearClipPlane,
                               farClipPlane);
    }
    return glm::perspectiveLH_NO(glm::radians(fieldOfView), aspect, nearClipPlane, farClipPlane);
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world, const Vector2& screenSize) const {
    // Through the matrices the renderer draws with, so a point lands on the pixel that shows it.
    const Vector4 view = ViewMatrix() * Vector4(world, 1.0f);
    const Vector4 clip = ProjectionMatrix(Aspect(screenSize)) * view;
    // In perspective w is the depth in front of the camera, so the division shrinks distant
    // things; in orthographic it is 1.
    const Vector2 ndc = Vector2(clip) / clip.w;
    return Vector3((ndc + 1.0f) * 0.5f * screenSize, view.z);
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen, const Vector2& screenSize) const {
    // Pixels to the −1 to 1 range: x = 600 on a view 800 wide gives 0.5.
    const Vector2 ndc = Vector2(screen) / screenSize * 2.0f - 1.0f;
    const Vector3 view(ndc * HalfExtentAt(screen.z, Aspect(screenSize)), screen.z);
    const Transform& transform = GetTransform();
    return transform.Position() + transform.Rotation() * view;
}

Ray Camera::ScreenPointToRay(const Vector2& screen, const Vector2& screenSize) const {
    // Two depths on the same pixel give the direction in both projections: perspective rays spread
    // out, orthographic ones run parallel.
    const Vector3 nearPoint = ScreenToWorldPoint(Vector3(screen, nearClipPlane), screenSize);
    const Vector3 farPoint = ScreenToWorldPoint(Vector3(screen, farClipPlane), screenSize);
    return Ray{nearPoint, Normalized(farPoint - nearPoint)};
}

Ray Camera::ViewportPointToRay(const Vector2& viewport, const Vector2& screenSize) const {
    return ScreenPointToRay(viewport * screenSize, screenSize);
}

Vector2 Camera::HalfExtentAt(float depth, float aspect) const {
    // At 60 degrees and depth 10 the half height is 10 × tan 30°, about 5.77; an orthographic view
    // has the same size at every depth.
    const float halfHeight = orthographic ? orthographicSize : depth * std::tan(glm::radians(fieldOfView) * 0.5f);
    return {halfHeight * aspect, halfHeight};
}

} // namespace engine
