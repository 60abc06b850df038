#pragma once

#include "engine/core/ref.h"
#include "engine/ui/selectable.h"

namespace engine {

class RectTransform;

// Which way a track's value grows.
enum class TrackDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

// A control set by pressing and dragging along a track: the base of sliders and scroll bars. The
// track is the parent rectangle of the handle (its sliding area), else the control's own rectangle.
// The value follows the finger from the first movement, with no drag threshold.
class TrackControl : public Selectable, public IInitializePotentialDragHandler, public IDragHandler {
public:
    [[nodiscard]] TrackDirection Direction() const { return direction; }
    void SetDirection(TrackDirection value);
    [[nodiscard]] const Ref<RectTransform>& HandleRect() const { return handleRect; }
    void SetHandleRect(Ref<RectTransform> value);

    void OnPointerDown(PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;

protected:
    // The pointer is at `fraction` (0 to 1, in the track's direction) of the track.
    virtual void OnTrackPointer(float fraction) = 0;
    // Places the handle and whatever else shows the value.
    virtual void UpdateVisuals() = 0;
    [[nodiscard]] virtual RectTransform& Track() const;

    // Stretches `rect` across the track and spans it from `from` to `to` along it (fractions in the
    // track's direction), through its anchors.
    void SpanAlongTrack(RectTransform& rect, float from, float to) const;

private:
    void FollowPointer(const PointerEventData& eventData);

    TrackDirection direction = TrackDirection::LeftToRight;
    Ref<RectTransform> handleRect;
};

} // namespace engine
