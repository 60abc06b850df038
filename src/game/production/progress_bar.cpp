/*
 * Switches the bar's own object on and off and hands the share to the fill image; with no image, a
 * write is dropped and a read gives 0.
 */
#include "game/production/progress_bar.h"

#include "engine/core/game_object.h"

namespace game {

void ProgressBar::SetShown(bool shown) { GetGameObject().SetActive(shown); }

bool ProgressBar::IsShown() const { return GetGameObject().ActiveSelf(); }

void ProgressBar::SetProgress(float share) {
    if (engine::Image* image = fill.Get()) {
        image->SetFillAmount(share);
    }
}

float ProgressBar::Progress() const {
    const engine::Image* image = fill.Get();
    return image != nullptr ? image->FillAmount() : 0.0f;
}

} // namespace game
