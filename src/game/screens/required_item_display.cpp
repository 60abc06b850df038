#include "game/screens/required_item_display.h"

namespace game {

void RequiredItemDisplay::Awake() {
    ItemDisplay::Awake();
    SetIsCompleted(false);
}

void RequiredItemDisplay::SetIsCompleted(bool value) {
    completed = value;
    // The components, not their objects, are switched: a label may share its object with the counter.
    if (engine::Image* check = approvalImage.Get()) {
        check->SetEnabled(value);
    }
    if (engine::Text* count = countText.Get()) {
        count->SetEnabled(!value);
    }
}

} // namespace game
