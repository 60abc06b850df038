#pragma once

#include <vector>

#include "game/design/item_info.h"
#include "game/transfer/i_item_transfer.h"

namespace game {

// A source that sends only what its current destination still wants.
class IRequiredItemTransfer : public IItemTransfer {
public:
    // The items still wanted and how many of each, or null when there is no destination. The list
    // belongs to the destination and is refilled in place on every call.
    [[nodiscard]] virtual const std::vector<ItemInfo>* GetRequiredItems() = 0;
};

} // namespace game
