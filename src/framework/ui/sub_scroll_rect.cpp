/*
 * Decides at the start of a drag whether this view or its ancestors handle it, and keeps to that
 * until the drag ends. OnBeginDrag sets routeToParent, OnDrag and OnEndDrag follow it, so the side
 * that heard the beginning also hears the moves and the end.
 */
#include "framework/ui/sub_scroll_rect.h"

#include <cmath>
#include <cstddef>

#include "engine/core/game_object.h"
#include "engine/ui/pointer_event_data.h"

namespace Quillon::UI {

namespace {

// Calls every active and enabled handler of this kind on each ancestor, parent first, up to the root.
template <typename Handler, typename Call>
void ExecuteOnAncestors(const engine::Transform& from, Call call) {
    // Starts above the view's own object; including it would call the same override again without
    // end.
    for (engine::Transform* t = from.Parent(); t != nullptr; t = t->Parent()) {
        const auto& components = t->GetGameObject().Components();
        // Indexes are re-read each turn, since a handler may add components.
        for (std::size_t i = 0; i < components.size(); ++i) {
            engine::Component* component = components[i].get();
            auto* handler = dynamic_cast<Handler*>(component);
            if (handler != nullptr && !component->IsDestroyed() && component->IsActiveAndEnabled()) {
                call(*handler);
            }
        }
    }
}

} // namespace

void SubScrollRect::OnInitializePotentialDrag(engine::PointerEventData& eventData) {
    // The direction is not known yet, so both possible receivers prepare for the drag.
    ExecuteOnAncestors<engine::IInitializePotentialDragHandler>(
        GetTransform(), [&eventData](auto& handler) { handler.OnInitializePotentialDrag(eventData); });
    engine::ScrollRect::OnInitializePotentialDrag(eventData);
}

void SubScrollRect::OnBeginDrag(engine::PointerEventData& eventData) {
    const float dx = std::abs(eventData.delta.x);
    const float dy = std::abs(eventData.delta.y);
    // On a vertical list (Horizontal() false) a delta of (8, 3) goes to the ancestors, while (3,
    // 8) stays here. Equal parts satisfy neither strict comparison, so an exact diagonal stays
    // here too.
    routeToParent = (!Horizontal() && dx > dy) || (!Vertical() && dx < dy);
    if (routeToParent) {
        ExecuteOnAncestors<engine::IBeginDragHandler>(GetTransform(),
                                                      [&eventData](auto& handler) { handler.OnBeginDrag(eventData); });
    } else {
        engine::ScrollRect::OnBeginDrag(eventData);
    }
}

void SubScrollRect::OnDrag(engine::PointerEventData& eventData) {
    if (routeToParent) {
        ExecuteOnAncestors<engine::IDragHandler>(GetTransform(),
                                                 [&eventData](auto& handler) { handler.OnDrag(eventData); });
    } else {
        engine::ScrollRect::OnDrag(eventData);
    }
}

void SubScrollRect::OnEndDrag(engine::PointerEventData& eventData) {
    if (routeToParent) {
        ExecuteOnAncestors<engine::IEndDragHandler>(GetTransform(),
                                                    [&eventData](auto& handler) { handler.OnEndDrag(eventData); });
    } else {
        engine::ScrollRect::OnEndDrag(eventData);
    }
    // Cleared last, since the branch above still needs it.
    routeToParent = false;
}

} // namespace Quillon::UI
