/*
 * Routes each press, move and release through a fixed array of slots, one per held pointer, whose
 * PointerEventData carries the press target, drag target and click eligibility from call to call.
 * A press claims a slot, raycasts and settles both targets; moves and the release find the slot
 * again by pointer id, and the release finally clears it. Handlers run synchronously inside the
 * Inject call and receive the slot's own data by reference. Presses and releases raycast through
 * one shared buffer, of which just the front result is kept.
 */
#include "engine/ui/event_system.h"

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_registry.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/graphic_raycaster.h"

namespace engine {

namespace {

// Uses the same tests as Execute, so a disabled handler does not catch an event: the search goes
// on to the parent instead.
template <typename Handler>
bool HasHandler(const GameObject& object) {
    for (const auto& component : object.Components()) {
        if (dynamic_cast<Handler*>(component.get()) != nullptr && !component->IsDestroyed() &&
            component->IsActiveAndEnabled()) {
            return true;
        }
    }
    return false;
}

// The nearest object from `start` upward with a handler of this kind, passing over objects at or
// below the highest non-interactable canvas group of the chain.
template <typename Handler>
GameObject* FindHandler(GameObject* start) {
    if (start == nullptr) {
        return nullptr;
    }
    // This walk runs to the root because a group high in the chain blocks all below it. With
    // groups stopping interaction at depths 1 and 3, the search starts accepting at depth 4; with
    // none, -1 leaves depth 0 eligible.
    int blockedUpTo = -1;
    int depth = 0;
    for (const Transform* t = &start->GetTransform(); t != nullptr; t = t->Parent(), ++depth) {
        if (CanvasGroup::StopsInteractionAt(t->GetGameObject())) {
            blockedUpTo = depth;
        }
    }
    depth = 0;
    for (Transform* t = &start->GetTransform(); t != nullptr; t = t->Parent(), ++depth) {
        if (depth > blockedUpTo && HasHandler<Handler>(t->GetGameObject())) {
            return &t->GetGameObject();
        }
    }
    return nullptr;
}

// Calls every active and enabled handler of this kind on the object. Indexes are re-read each turn,
// since a handler may add components.
template <typename Handler, typename Call>
void Execute(GameObject* object, Call call) {
    if (object == nullptr) {
        return;
    }
    const auto& components = object->Components();
    for (std::size_t i = 0; i < components.size(); ++i) {
        Component* component = components[i].get();
        auto* handler = dynamic_cast<Handler*>(component);
        // Tested right before each call, so a component that an earlier handler disabled or
        // destroyed is skipped.
        if (handler != nullptr && !component->IsDestroyed() && component->IsActiveAndEnabled()) {
            call(*handler);
        }
    }
}

Ref<GameObject> RefTo(GameObject* object) { return object != nullptr ? object->SelfRef() : Ref<GameObject>(); }

} // namespace

EventSystem::EventSystem(Runtime& runtime) : registry(runtime.Service<CanvasRegistry>()) {
    // Enough for deep overlapping UIs, so that presses do not grow it in play.
    raycastBuffer.reserve(64);
}

bool EventSystem::InjectPointerDown(const Vector2& screenPosition, int pointerId) {
    // Refusing a second press keeps ids unique among held slots, which SlotOf relies on when it
    // returns the first match.
    if (SlotOf(pointerId) >= 0) {
        return false;
    }
    Slot* slot = nullptr;
    for (Slot& candidate : slots) {
        if (!candidate.held) {
            slot = &candidate;
            break;
        }
    }
    if (slot == nullptr) {
        return false;
    }
    slot->held = true;
    PointerEventData& data = slot->data;
    data = PointerEventData{};
    data.pointerId = pointerId;
    data.position = screenPosition;
    data.pressPosition = screenPosition;
    data.eligibleForClick = true;
    RefreshRaycast(data);
    // Kept as a separate copy because the release overwrites pointerCurrentRaycast.
    data.pointerPressRaycast = data.pointerCurrentRaycast;

    GameObject* hit = data.pointerCurrentRaycast.gameObject.Get();
    GameObject* pressed = FindHandler<IPointerDownHandler>(hit);
    if (pressed != nullptr) {
        Execute<IPointerDownHandler>(pressed, [&data](IPointerDownHandler& h) { h.OnPointerDown(data); });
    } else {
        // No event is sent here. The click handler's object is only remembered as the press
        // target, so that the release can match it and click.
        pressed = FindHandler<IPointerClickHandler>(hit);
    }
    data.pointerPress = RefTo(pressed);
    data.rawPointerPress = RefTo(hit);

    // Searched from the hit, not from the pressed object, so the two targets can differ, as with a
    // button inside a scroll view.
    GameObject* drag = FindHandler<IDragHandler>(hit);
    data.pointerDrag = RefTo(drag);
    Execute<IInitializePotentialDragHandler>(
        drag, [&data](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(data); });
    return true;
}

void EventSystem::InjectPointerMove(const Vector2& screenPosition, int pointerId) {
    if (const int slot = SlotOf(pointerId); slot >= 0) {
        MoveTo(slots[static_cast<std::size_t>(slot)].data, screenPosition);
    }
}

void EventSystem::InjectPointerUp(const Vector2& screenPosition, int pointerId) {
    const int index = SlotOf(pointerId);
    if (index < 0) {
        return;
    }
    Slot* slot = &slots[static_cast<std::size_t>(index)];
    PointerEventData& data = slot->data;
    // The final stretch counts as movement first, so it can still begin a drag or take the press
    // over before the click is decided.
    MoveTo(data, screenPosition);
    RefreshRaycast(data);

    GameObject* pressed = data.pointerPress.Get();
    Execute<IPointerUpHandler>(pressed, [&data](IPointerUpHandler& h) { h.OnPointerUp(data); });
    // Looked up after the pointer-up handlers have run, so a canvas group they changed already
    // affects the click.
    GameObject* clickTarget = FindHandler<IPointerClickHandler>(data.pointerCurrentRaycast.gameObject.Get());
    if (pressed != nullptr && pressed == clickTarget && data.eligibleForClick) {
        Execute<IPointerClickHandler>(pressed, [&data](IPointerClickHandler& h) { h.OnPointerClick(data); });
    }
    if (data.dragging) {
        Execute<IEndDragHandler>(data.pointerDrag.Get(), [&data](IEndDragHandler& h) { h.OnEndDrag(data); });
    }
    // Freed only after the last handler, so Pointer still finds this pointer during up, click and
    // end-drag.
    slot->held = false;
    data = PointerEventData{};
}

// The result points into the slot, whose data is reset at the release, so callers should not keep
// it.
const PointerEventData* EventSystem::Pointer(int pointerId) const {
    const int slot = SlotOf(pointerId);
    return slot >= 0 ? &slots[static_cast<std::size_t>(slot)].data : nullptr;
}

void EventSystem::RaycastAll(const Vector2& screenPoint, std::vector<RaycastResult>& results) const {
    RaycastGraphics(registry, screenPoint, results);
}

int EventSystem::SlotOf(int pointerId) const {
    for (std::size_t i = 0; i < slots.size(); ++i) {
        if (slots[i].held && slots[i].data.pointerId == pointerId) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void EventSystem::RefreshRaycast(PointerEventData& data) {
    RaycastGraphics(registry, data.position, raycastBuffer);
    data.pointerCurrentRaycast = raycastBuffer.empty() ? RaycastResult{} : raycastBuffer.front();
}

void EventSystem::MoveTo(PointerEventData& data, const Vector2& screenPosition) {
    // Must come before the position is overwritten, or the delta would be zero.
    data.delta = screenPosition - data.position;
    data.position = screenPosition;
    GameObject* drag = data.pointerDrag.Get();
    if (drag == nullptr || data.delta == Vector2(0.0f)) {
        return;
    }
    if (!data.dragging) {
        // Measured from the press, so slow movement adds up. With a threshold of 10, a travel of
        // (6, 8) gives 100 against 100 and starts the drag.
        const Vector2 travel = screenPosition - data.pressPosition;
        if (data.useDragThreshold && glm::dot(travel, travel) < dragThreshold * dragThreshold) {
            return;
        }
        data.dragging = true;
        Execute<IBeginDragHandler>(drag, [&data](IBeginDragHandler& h) { h.OnBeginDrag(data); });
    }
    // Resetting pointerPress makes this happen once per press and leaves the release with no
    // object to send up or click to. When one object took both press and drag, its press stays.
    if (GameObject* pressed = data.pointerPress.Get(); pressed != nullptr && pressed != drag) {
        Execute<IPointerUpHandler>(pressed, [&data](IPointerUpHandler& h) { h.OnPointerUp(data); });
        data.eligibleForClick = false;
        data.pointerPress.Reset();
        data.rawPointerPress.Reset();
    }
    Execute<IDragHandler>(drag, [&data](IDragHandler& h) { h.OnDrag(data); });
}

} // namespace engine
