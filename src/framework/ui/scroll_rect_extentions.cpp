/*
 * Computes the normalized scroll position that centres a point or an item, and applies it at once
 * or over several frames. The item overload turns the item's centre into a content point and hands
 * it to the point overload, which does the actual calculation. The public routine functions wrap
 * their arguments in refs and pass them to the coroutines above, where both focusing routines end
 * in ILerpToScrollPosition.
 */
#include "framework/ui/scroll_rect_extentions.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/time.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "framework/ui/snap_scroll_geometry.h"

namespace Quillon::UI::ScrollRectExtentions {

namespace {

// The routines hold the view and item weakly, as they outlive the call that made them.
engine::Routine ILerpToScrollPosition(engine::Ref<engine::ScrollRect> view, engine::Vector2 target, float speed) {
    engine::ScrollRect* scroll = view.Get();
    if (scroll == nullptr) {
        co_return;
    }
    const engine::Vector2 start = scroll->NormalizedPosition();
    float t = 0.0f;
    while (t < 1.0f) {
        // A quadratic ease-out: at t = 0.5 this gives 0.75, so three quarters of the way is
        // covered in half the time.
        const float eased = 1.0f - (1.0f - t) * (1.0f - t);
        scroll->SetNormalizedPosition(start + (target - start) * eased);
        co_await engine::NextFrame{};
        // The view may be destroyed while the routine is suspended, so the pointer from before the
        // wait must not be used again.
        scroll = view.Get();
        if (scroll == nullptr) {
            co_return;
        }
        t += speed * engine::Time::UnscaledDeltaTime();
    }
    // The loop ends without applying the step that took t to 1 or beyond, so this write is what
    // lands on the target. `speed` must be above 0 for t to get there; at 2 it takes half a
    // second.
    scroll->SetNormalizedPosition(target);
}

engine::Routine IFocusAtPoint(engine::Ref<engine::ScrollRect> view, engine::Vector2 focusPoint, float speed) {
    if (const engine::ScrollRect* scroll = view.Get()) {
        co_await ILerpToScrollPosition(view, CalculateFocusedScrollPosition(*scroll, focusPoint), speed);
    }
}

engine::Routine IFocusOnItem(engine::Ref<engine::ScrollRect> view, engine::Ref<engine::RectTransform> item,
                             float speed) {
    const engine::ScrollRect* scroll = view.Get();
    const engine::RectTransform* focused = item.Get();
    if (scroll != nullptr && focused != nullptr) {
        co_await ILerpToScrollPosition(view, CalculateFocusedScrollPosition(*scroll, *focused), speed);
    }
}

} // namespace

engine::Vector2 CalculateFocusedScrollPosition(const engine::ScrollRect& scrollView,
                                               const engine::Vector2& focusPoint) {
    engine::Vector2 position = scrollView.NormalizedPosition();
    const engine::RectTransform* content = scrollView.Content().Get();
    // The content's parent rectangle serves as the viewport. Without content or such a parent, the
    // current position is returned unchanged.
    const engine::RectTransform* viewport = content != nullptr ? content->ParentRectTransform() : nullptr;
    if (viewport == nullptr) {
        return position;
    }
    // The content's size and the focus point are in its own unscaled units, so both are multiplied
    // by its local scale before they are compared with the viewport's size.
    const engine::Vector2 scale(content->GetTransform().LocalScale());
    const engine::Vector2 contentSize = content->Size() * scale;
    const engine::Vector2 viewSize = viewport->Size();
    const bool scrolls[2] = {scrollView.Horizontal(), scrollView.Vertical()};
    for (int axis = 0; axis < 2; ++axis) {
        if (scrolls[axis] && viewSize[axis] < contentSize[axis]) {
            // The size test above keeps `hidden` greater than 0, so the division is valid. With
            // content 1000 and view 400, 600 is hidden: a point at 500 gives (500 - 200) / 600 =
            // 0.5, while one at 100 gives a negative value and is clamped to 0, which leaves it
            // off centre at the content's edge.
            const float hidden = contentSize[axis] - viewSize[axis];
            position[axis] = std::clamp((focusPoint[axis] * scale[axis] - viewSize[axis] * 0.5f) / hidden, 0.0f, 1.0f);
        }
    }
    return position;
}

engine::Vector2 CalculateFocusedScrollPosition(const engine::ScrollRect& scrollView,
                                               const engine::RectTransform& item) {
    const engine::RectTransform* content = scrollView.Content().Get();
    if (content == nullptr) {
        return scrollView.NormalizedPosition();
    }
    // Measured from the content's lower-left corner rather than from its pivot.
    const engine::Vector2 local(content->GetTransform().InverseTransformPoint(WorldCentre(item)));
    // Adding size × pivot moves the origin to the corner: with width 1000 and pivot 0.5, a local x
    // of -200 becomes 300.
    return CalculateFocusedScrollPosition(scrollView, local + content->Size() * content->Pivot());
}

void FocusAtPoint(engine::ScrollRect& scrollView, const engine::Vector2& focusPoint) {
    scrollView.SetNormalizedPosition(CalculateFocusedScrollPosition(scrollView, focusPoint));
}

void FocusOnItem(engine::ScrollRect& scrollView, const engine::RectTransform& item) {
    scrollView.SetNormalizedPosition(CalculateFocusedScrollPosition(scrollView, item));
}

engine::Routine LerpToScrollPositionRoutine(engine::ScrollRect& scrollView, const engine::Vector2& targetNormalizedPos,
                                            float speed) {
    return ILerpToScrollPosition(scrollView.SelfRef<engine::ScrollRect>(), targetNormalizedPos, speed);
}

engine::Routine FocusAtPointRoutine(engine::ScrollRect& scrollView, const engine::Vector2& focusPoint, float speed) {
    return IFocusAtPoint(scrollView.SelfRef<engine::ScrollRect>(), focusPoint, speed);
}

engine::Routine FocusOnItemRoutine(engine::ScrollRect& scrollView, engine::RectTransform& item, float speed) {
    return IFocusOnItem(scrollView.SelfRef<engine::ScrollRect>(), item.SelfRef<engine::RectTransform>(), speed);
}

} // namespace Quillon::UI::ScrollRectExtentions
