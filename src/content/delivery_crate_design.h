#pragma once

#include <string>
#include <vector>

#include "content/first_island.h"
#include "game/design/item_info.h"

namespace content {

// A delivery crate as design data: the key its progress is saved under, where it stands on the island,
// and the items it wants, each at most once, in the order its counters show them.
struct DeliveryCrateDesign {
    std::string Key;
    StandingPlacement Placement;
    std::vector<game::ItemInfo> RequiredItems;
};

} // namespace content
