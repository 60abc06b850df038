/*
 * Works out how much of one wanted item is still missing and puts that number, with the completed
 * state, on its counter.
 */
#include "game/requirements/required_item_control.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include "game/screens/required_item_display.h"

namespace game {

int RequiredItemControl::GetRemainingCount() const {
    const std::int64_t collected = CollectedItemData != nullptr ? CollectedItemData->Count : 0;
    // With 10 wanted and 4 collected this gives 6; with 12 collected it gives -2, which stays
    // negative and counts as completed in UpdateDisplay.
    const std::int64_t remaining = std::int64_t{RequirementItemInfo.Count} - collected;
    return static_cast<int>(std::clamp<std::int64_t>(remaining, std::numeric_limits<std::int32_t>::min(),
                                                      std::numeric_limits<std::int32_t>::max()));
}

void RequiredItemControl::UpdateDisplay() const {
    RequiredItemDisplay* display = Display.Get();
    if (display == nullptr) {
        return;
    }
    const int remaining = GetRemainingCount();
    display->SetText(std::to_string(remaining));
    display->SetIsCompleted(remaining <= 0);
}

} // namespace game
