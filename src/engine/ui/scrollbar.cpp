/*
 * Value changes from code and pointer all pass through Set, which clamps, places the handle and
 * only then notifies.
 */
#include "engine/ui/scrollbar.h"

#include <algorithm>

#include "engine/ui/rect_transform.h"

namespace engine {

void Scrollbar::SetValue(float newValue) { Set(newValue, true); }

void Scrollbar::SetValueWithoutNotify(float newValue) { Set(newValue, false); }

void Scrollbar::SetSize(float newSize) {
    size = std::clamp(newSize, 0.0f, 1.0f);
    UpdateVisuals();
}

void Scrollbar::OnTrackPointer(float fraction) {
    // A handle as long as the track has nowhere to go.
    if (size < 1.0f) {
        // Undoes the placement in UpdateVisuals: at size 0.2, a press at 0.7 gives 0.6 / 0.8 =
        // 0.75. Presses near the ends fall outside 0 to 1 and are clamped by Set.
        SetValue((fraction - size * 0.5f) / (1.0f - size));
    }
}

void Scrollbar::UpdateVisuals() {
    if (RectTransform* handle = HandleRect().Get()) {
        // At size 0.2 and value 1 the handle spans 0.8 to 1.
        const float start = value * (1.0f - size);
        SpanAlongTrack(*handle, start, start + size);
    }
}

void Scrollbar::Set(float candidate, bool notify) {
    const float next = std::clamp(candidate, 0.0f, 1.0f);
    const bool changed = next != value;
    value = next;
    UpdateVisuals();
    if (changed && notify) {
        onValueChanged.Invoke(value);
    }
}

} // namespace engine
