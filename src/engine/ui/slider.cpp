/*
 * Keeps a value within a range and draws it as a fill and a handle. The setters for range,
 * rounding and value, and the pointer by way of SetNormalizedValue, all end in Set. It constrains
 * the value, redraws, and raises the event last, when the value differs from before.
 */
#include "engine/ui/slider.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/ui/rect_transform.h"

namespace engine {

void Slider::SetMinValue(float newMin) {
    minValue = newMin;
    // Fits the current value to the new range: with a value of 2, raising the minimum from 0 to 5
    // moves it to 5 and notifies.
    Set(value, true);
}

void Slider::SetMaxValue(float newMax) {
    maxValue = newMax;
    Set(value, true);
}

void Slider::SetWholeNumbers(bool newWholeNumbers) {
    wholeNumbers = newWholeNumbers;
    Set(value, true);
}

void Slider::SetValue(float newValue) { Set(newValue, true); }

void Slider::SetValueWithoutNotify(float newValue) { Set(newValue, false); }

float Slider::NormalizedValue() const {
    // An empty range would divide by zero.
    return maxValue == minValue ? 0.0f : (value - minValue) / (maxValue - minValue);
}

void Slider::SetNormalizedValue(float fraction) { SetValue(minValue + (maxValue - minValue) * fraction); }

void Slider::SetFillRect(Ref<RectTransform> newFillRect) {
    fillRect = std::move(newFillRect);
    UpdateVisuals();
}

void Slider::OnTrackPointer(float fraction) { SetNormalizedValue(fraction); }

void Slider::UpdateVisuals() {
    const float fraction = NormalizedValue();
    if (RectTransform* fill = fillRect.Get()) {
        SpanAlongTrack(*fill, 0.0f, fraction);
    }
    if (RectTransform* handle = HandleRect().Get()) {
        SpanAlongTrack(*handle, fraction, fraction);
    }
}

RectTransform& Slider::Track() const {
    // Without a handle, the fill's area is the track.
    if (!HandleRect()) {
        if (const RectTransform* fill = fillRect.Get()) {
            if (RectTransform* area = fill->ParentRectTransform()) {
                return *area;
            }
        }
    }
    return TrackControl::Track();
}

float Slider::Constrain(float candidate) const {
    // The range may run backwards, while std::clamp needs its bounds in order. From 10 to 0, a
    // value of 7.5 is a fraction of 0.25.
    const float low = std::min(minValue, maxValue);
    const float high = std::max(minValue, maxValue);
    const float clamped = std::clamp(candidate, low, high);
    // Rounding can leave the range: between 0.4 and 2.6, 2.6 rounds to 3 and is brought back to 2.
    return wholeNumbers ? std::clamp(std::round(clamped), std::ceil(low), std::floor(high)) : clamped;
}

void Slider::Set(float candidate, bool notify) {
    const float next = Constrain(candidate);
    const bool changed = next != value;
    value = next;
    UpdateVisuals();
    if (changed && notify) {
        onValueChanged.Invoke(value);
    }
}

} // namespace engine
