#pragma once

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/math/vector.h"
#include "engine/ui/event_camera.h"
#include "engine/ui/raycast_result.h"

namespace engine {

// One pointer (the mouse, or one finger) from press to release, as handlers see it. Positions are
// screen pixels, origin bottom-left, y up.
struct PointerEventData {
    int pointerId = 0;
    Vector2 position{0.0f};
    // Movement since the previous event of this pointer.
    Vector2 delta{0.0f};
    Vector2 pressPosition{0.0f};
    // What is under the pointer, refreshed at press and release.
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    // The object whose handler took the press (or would take the click), and what was hit then.
    Ref<GameObject> pointerPress;
    Ref<GameObject> rawPointerPress;
    // The object that handles dragging for this press, if any.
    Ref<GameObject> pointerDrag;
    bool eligibleForClick = false;
    bool dragging = false;
    // A handler of the potential drag may clear it so that dragging starts with the first movement
    // (a slider should follow the finger at once).
    bool useDragThreshold = true;

    [[nodiscard]] EventCamera* PressEventCamera() const { return pointerPressRaycast.camera.Get(); }
    [[nodiscard]] EventCamera* EnterEventCamera() const { return pointerCurrentRaycast.camera.Get(); }
};

} // namespace engine
