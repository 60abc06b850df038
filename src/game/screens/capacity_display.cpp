#include "game/screens/capacity_display.h"

#include <string>

namespace game {

void CapacityDisplay::Set(int count, int capacity) {
    if (engine::Text* label = text.Get()) {
        label->SetText(std::to_string(count) + "/" + std::to_string(capacity));
        // A real division: 5 of 10 is half full, not empty.
        const float fill = capacity > 0 ? static_cast<float>(count) / static_cast<float>(capacity) : 1.0f;
        label->SetColor(colorGradient.Evaluate(fill));
    }
    onChangedEvent.Invoke();
}

} // namespace game
