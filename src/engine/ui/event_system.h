#pragma once

#include <array>
#include <vector>

#include "engine/math/vector.h"
#include "engine/ui/pointer_event_data.h"
#include "engine/ui/raycast_result.h"

namespace engine {

class CanvasRegistry;
class Runtime;

// Turns raw pointer input into UI events. The platform layer (or a test) reports each pointer's
// press, movement and release in screen pixels, origin bottom-left, y up; the mouse is pointer 0 and
// each finger has its own id. Every report is handled at once, in the caller's frame phase.
//
// A press goes to the topmost raycast-target graphic under the pointer (see RaycastGraphics) and
// bubbles up from it to the nearest object with a handler for the event, skipping handlers under a
// canvas group that is not interactable. Then:
// - the release goes to the object that took the press, wherever the pointer is;
// - a click follows when the release bubbles to that same object, unless a drag of another object
//   took the press over;
// - once the pointer has moved the drag threshold from where it was pressed, the nearest drag
//   handler at the press gets begin-drag, drags on every movement, and end-drag at the release.
//   If that is not the object that took the press, the press is released then and its click lost
//   (a scroll view scrolled by a drag that started on one of its buttons does not press it).
// Up to kMaxPointers pointers are followed at once; nothing is allocated per event once warm.
class EventSystem {
public:
    static constexpr int kMaxPointers = 10;

    explicit EventSystem(Runtime& runtime);

    [[nodiscard]] float DragThreshold() const { return dragThreshold; }
    // In screen pixels.
    void SetDragThreshold(float pixels) { dragThreshold = pixels; }

    // False when the pointer is already down or kMaxPointers are; the press is then ignored.
    bool InjectPointerDown(const Vector2& screenPosition, int pointerId = 0);
    // Ignored for a pointer that is not down: hovering raises no events.
    void InjectPointerMove(const Vector2& screenPosition, int pointerId = 0);
    void InjectPointerUp(const Vector2& screenPosition, int pointerId = 0);

    // The pointer with this id while it is down, else null.
    [[nodiscard]] const PointerEventData* Pointer(int pointerId) const;

    // Everything under a screen point, topmost first, into `results`.
    void RaycastAll(const Vector2& screenPoint, std::vector<RaycastResult>& results) const;

private:
    struct Slot {
        bool held = false;
        PointerEventData data;
    };

    // The slot of the held pointer with this id, or -1.
    [[nodiscard]] int SlotOf(int pointerId) const;
    void RefreshRaycast(PointerEventData& data);
    // Moves the pointer; begins, continues or takes over a drag as it goes.
    void MoveTo(PointerEventData& data, const Vector2& screenPosition);

    CanvasRegistry& registry;
    std::array<Slot, kMaxPointers> slots{};
    std::vector<RaycastResult> raycastBuffer;
    float dragThreshold = 10.0f;
};

} // namespace engine
