/*
 * Turns presses and drags into a fraction along a track and hands it to OnTrackPointer, which the
 * derived control implements. Both pointer events go through FollowPointer, which measures against
 * the rectangle that Track picks. SpanAlongTrack works the other way, from fractions to anchors.
 * Both mirror the fraction for reversed directions, so derived code can think in the track's own
 * direction.
 */
#include "engine/ui/track_control.h"

#include <algorithm>
#include <utility>

#include "engine/core/game_object.h"
#include "engine/ui/pointer_event_data.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"

namespace engine {

namespace {

// The result indexes a Vector2: 0 is x, 1 is y.
[[nodiscard]] int AxisOf(TrackDirection direction) {
    return direction == TrackDirection::LeftToRight || direction == TrackDirection::RightToLeft ? 0 : 1;
}

[[nodiscard]] bool IsReversed(TrackDirection direction) {
    return direction == TrackDirection::RightToLeft || direction == TrackDirection::TopToBottom;
}

} // namespace

void TrackControl::SetDirection(TrackDirection value) {
    direction = value;
    UpdateVisuals();
}

void TrackControl::SetHandleRect(Ref<RectTransform> value) {
    handleRect = std::move(value);
    UpdateVisuals();
}

void TrackControl::OnPointerDown(PointerEventData& eventData) {
    Selectable::OnPointerDown(eventData);
    FollowPointer(eventData);
}

void TrackControl::OnInitializePotentialDrag(PointerEventData& eventData) { eventData.useDragThreshold = false; }

void TrackControl::OnDrag(PointerEventData& eventData) { FollowPointer(eventData); }

RectTransform& TrackControl::Track() const {
    if (const RectTransform* handle = handleRect.Get()) {
        if (RectTransform* area = handle->ParentRectTransform()) {
            return *area;
        }
    }
    return RectTransform::Require(GetGameObject());
}

void TrackControl::SpanAlongTrack(RectTransform& rect, float from, float to) const {
    const int axis = AxisOf(direction);
    // Mirroring also swaps the two ends, so the lower anchor stays the lower one: 0.2 to 0.5
    // becomes 0.5 to 0.8.
    if (IsReversed(direction)) {
        const float reversedFrom = 1.0f - to;
        to = 1.0f - from;
        from = reversedFrom;
    }
    Vector2 min{0.0f};
    Vector2 max{1.0f};
    min[axis] = from;
    max[axis] = to;
    rect.SetAnchors(min, max);
}

void TrackControl::FollowPointer(const PointerEventData& eventData) {
    if (!IsInteractable()) {
        return;
    }
    const RectTransform& track = Track();
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(track, eventData.position,
                                                                  eventData.PressEventCamera(), local)) {
        return;
    }
    const int axis = AxisOf(direction);
    const Rect rect = track.GetRect();
    const float length = axis == 0 ? rect.width : rect.height;
    // Guards the division below; a track with no length leaves the value as it was.
    if (length <= 0.0f) {
        return;
    }
    // With Min at -100 and a length of 200, a local 50 gives 0.75, or 0.25 when reversed. A
    // pointer dragged past either end holds at 0 or 1.
    float fraction = std::clamp((local[axis] - rect.Min()[axis]) / length, 0.0f, 1.0f);
    if (IsReversed(direction)) {
        fraction = 1.0f - fraction;
    }
    OnTrackPointer(fraction);
}

} // namespace engine
