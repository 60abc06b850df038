/*
 * Answers the interface's questions about rays and screen points by passing them to the graphics
 * camera on the same object, together with the screen size held by the canvas registry.
 */
#include "content/view_event_camera.h"

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/graphics/camera.h"
#include "engine/ui/canvas_registry.h"

namespace content {

namespace {

// Asked anew at each conversion, so a changed screen size counts from the next one.
engine::Vector2 ScreenSize() { return engine::Runtime::Current().Service<engine::CanvasRegistry>().ScreenSize(); }

} // namespace

engine::ScreenRay ViewEventCamera::ScreenPointToRay(const engine::Vector2& screenPoint) const {
    const auto* camera = GetGameObject().GetComponent<engine::Camera>();
    if (camera == nullptr) {
        return {};
    }
    const engine::Ray ray = camera->ScreenPointToRay(screenPoint, ScreenSize());
    return {ray.origin, ray.direction};
}

engine::Vector3 ViewEventCamera::WorldToScreenPoint(const engine::Vector3& worldPoint) const {
    const auto* camera = GetGameObject().GetComponent<engine::Camera>();
    // Without a camera the result is the zero vector, which a caller can't tell from a real point
    // there.
    return camera != nullptr ? camera->WorldToScreenPoint(worldPoint, ScreenSize()) : engine::Vector3(0.0f);
}

} // namespace content
