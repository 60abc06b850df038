#pragma once

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/ui/track_control.h"

namespace engine {

// A value between a minimum and a maximum, shown by a fill that grows along the track and a handle
// at its end, set by pressing or dragging along the track.
class Slider : public TrackControl {
public:
    // Raised with the new value whenever it changes, by code or by the pointer.
    Event<float> onValueChanged;

    [[nodiscard]] float MinValue() const { return minValue; }
    void SetMinValue(float value);
    [[nodiscard]] float MaxValue() const { return maxValue; }
    void SetMaxValue(float value);
    // Values are rounded to whole numbers.
    [[nodiscard]] bool WholeNumbers() const { return wholeNumbers; }
    void SetWholeNumbers(bool value);

    [[nodiscard]] float Value() const { return value; }
    // Kept within the range (and whole, when asked).
    void SetValue(float newValue);
    void SetValueWithoutNotify(float newValue);
    // 0 at the minimum, 1 at the maximum.
    [[nodiscard]] float NormalizedValue() const;
    void SetNormalizedValue(float fraction);

    [[nodiscard]] const Ref<RectTransform>& FillRect() const { return fillRect; }
    void SetFillRect(Ref<RectTransform> value);

protected:
    void OnTrackPointer(float fraction) override;
    void UpdateVisuals() override;
    [[nodiscard]] RectTransform& Track() const override;

private:
    [[nodiscard]] float Constrain(float candidate) const;
    void Set(float candidate, bool notify);

    float minValue = 0.0f;
    float maxValue = 1.0f;
    bool wholeNumbers = false;
    float value = 0.0f;
    Ref<RectTransform> fillRect;
};

} // namespace engine
