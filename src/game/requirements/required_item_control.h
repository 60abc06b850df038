#pragma once

#include <utility>

#include "engine/core/ref.h"
#include "game/data/item_data.h"
#include "game/design/item_info.h"

namespace game {

class RequiredItemDisplay;

// One wanted item of a construction: its counter, the authored item and count, and what the saved
// construction record holds of it.
struct RequiredItemControl {
    RequiredItemControl(engine::Ref<RequiredItemDisplay> display, const ItemInfo& requirement)
        : Display(std::move(display)), RequirementItemInfo(requirement) {}

    // The wanted count less the collected one (none collected while CollectedItemData is null). Worked
    // out wide, so that a record holding a count near the 32-bit limits gives a number, not an overflow.
    [[nodiscard]] int GetRemainingCount() const;
    // The remaining count on the counter, and the tick instead of it once nothing remains.
    void UpdateDisplay() const;

    engine::Ref<RequiredItemDisplay> Display;
    ItemInfo RequirementItemInfo;
    // The entry of this item in the saved record, or null while none of it has arrived. The record's
    // list moves its entries when it grows, so the owning requirement points this afresh before each use
    // and nobody keeps it across calls.
    ItemData* CollectedItemData = nullptr;
};

} // namespace game
