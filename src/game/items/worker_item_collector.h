#pragma once

#include "game/items/item_collector.h"

namespace game {

// A worker's collector: it takes only the one kind its worker harvests, into the worker's bag (a bag
// of one kind, so any name counts).
class WorkerItemCollector : public ItemCollector {
public:
    // The kind the worker handles, told by the worker when it is made; nothing is taken while unset.
    const ItemType* workerItem = nullptr;

    [[nodiscard]] bool IsAvailable(const CollectibleItem& collectibleItem) const override;
    // A worker's bag counts items, not bag space: each item object is one more, whatever space the
    // kind takes in the player's bag, so a kind of no bag space cannot overfill it.
    [[nodiscard]] bool IsCapacityFull(int count) const override;
    [[nodiscard]] int GetBagCount() const override;
    void CollectedItem(const ItemType& item, int count) override;
};

} // namespace game
