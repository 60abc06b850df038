/*
 * Holds an on/off value and enables its graphic to match, before SetIsOn raises the event.
 */
#include "engine/ui/toggle.h"

#include <utility>

#include "engine/ui/graphic.h"

namespace engine {

void Toggle::SetIsOn(bool value) {
    if (value == isOn) {
        return;
    }
    SetIsOnWithoutNotify(value);
    onValueChanged.Invoke(isOn);
}

void Toggle::SetIsOnWithoutNotify(bool value) {
    isOn = value;
    // Runs even for an unchanged value, so the graphic is brought back in line with it.
    ShowGraphic();
}

void Toggle::SetGraphic(Ref<Graphic> value) {
    graphic = std::move(value);
    ShowGraphic();
}

void Toggle::OnPointerClick(PointerEventData& /*eventData*/) {
    // Only clicks are held back here; code can still call SetIsOn on a disabled toggle.
    if (IsInteractable()) {
        SetIsOn(!isOn);
    }
}

void Toggle::ShowGraphic() const {
    if (Graphic* mark = graphic.Get()) {
        mark->SetEnabled(isOn);
    }
}

} // namespace engine
