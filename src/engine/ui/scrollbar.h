#pragma once

#include "engine/core/event.h"
#include "engine/ui/track_control.h"

namespace engine {

// Shows which part of a longer content is in view: a handle `size` of the track long, at `value`
// (0 at the start of the track, 1 at its end). Pressing or dragging centres the handle on the pointer.
class Scrollbar : public TrackControl {
public:
    // Raised with the new value whenever it changes, by code or by the pointer.
    Event<float> onValueChanged;

    [[nodiscard]] float Value() const { return value; }
    // Kept within 0 to 1.
    void SetValue(float newValue);
    void SetValueWithoutNotify(float newValue);
    // The handle's length as a fraction of the track, 0 to 1.
    [[nodiscard]] float Size() const { return size; }
    void SetSize(float newSize);

protected:
    void OnTrackPointer(float fraction) override;
    void UpdateVisuals() override;

private:
    void Set(float candidate, bool notify);

    float value = 0.0f;
    float size = 0.2f;
};

} // namespace engine
