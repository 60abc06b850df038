#pragma once

#include <glm/mat4x4.hpp>

#include "engine/core/component.h"
#include "engine/graphics/draw_list.h"
#include "engine/graphics/ray.h"
#include "engine/math/color.h"
#include "engine/math/vector.h"

namespace engine {

// A view of the scene from the object's transform, looking along its forward (+Z) with its up as
// up; scale is ignored. Screen points are in pixels from the lower-left corner of a view
// `screenSize` pixels large; viewport points run 0 to 1 across it. A screen point's z is the
// distance in front of the camera, in world units. Listed in DrawList<Camera> while switched on.
class Camera : public Behaviour, public DrawListSlot {
public:
    // Vertical, in degrees.
    [[nodiscard]] float FieldOfView() const { return fieldOfView; }
    void SetFieldOfView(float degrees) { fieldOfView = degrees; }
    [[nodiscard]] float NearClipPlane() const { return nearClipPlane; }
    void SetNearClipPlane(float distance) { nearClipPlane = distance; }
    [[nodiscard]] float FarClipPlane() const { return farClipPlane; }
    void SetFarClipPlane(float distance) { farClipPlane = distance; }
    [[nodiscard]] const Color& ClearColor() const { return clearColor; }
    void SetClearColor(const Color& value) { clearColor = value; }
    [[nodiscard]] bool Orthographic() const { return orthographic; }
    void SetOrthographic(bool value) { orthographic = value; }
    // Half the view's height in world units, when orthographic.
    [[nodiscard]] float OrthographicSize() const { return orthographicSize; }
    void SetOrthographicSize(float value) { orthographicSize = value; }

    // World to camera space (x right, y up, z forward).
    [[nodiscard]] glm::mat4 ViewMatrix() const;
    // Camera space to clip space as OpenGL takes it: depth from −1 at the near plane to 1 at the far.
    [[nodiscard]] glm::mat4 ProjectionMatrix(float aspect) const;

    [[nodiscard]] Vector3 WorldToScreenPoint(const Vector3& world, const Vector2& screenSize) const;
    [[nodiscard]] Vector3 ScreenToWorldPoint(const Vector3& screen, const Vector2& screenSize) const;
    // From the near plane through the point into the scene.
    [[nodiscard]] Ray ScreenPointToRay(const Vector2& screen, const Vector2& screenSize) const;
    [[nodiscard]] Ray ViewportPointToRay(const Vector2& viewport, const Vector2& screenSize) const;

    void OnEnable() override { DrawList<Camera>::Join(*this); }
    void OnDisable() override { DrawList<Camera>::Leave(*this); }

private:
    // Half the view's width and height at distance `depth` in front of the camera.
    [[nodiscard]] Vector2 HalfExtentAt(float depth, float aspect) const;

    float fieldOfView = 60.0f;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    Color clearColor{0.35f, 0.62f, 0.85f, 1.0f};
    bool orthographic = false;
    float orthographicSize = 5.0f;
};

} // namespace engine
