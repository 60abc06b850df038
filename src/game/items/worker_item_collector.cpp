/*
 * Filters items by the worker's kind and passes accepted ones to the worker's bag, then refreshes
 * the capacity display. Without a bag the count reads 0 and nothing is stored.
 */
#include "game/items/worker_item_collector.h"

#include "game/items/collectible_item.h"

namespace game {

bool WorkerItemCollector::IsAvailable(const CollectibleItem& collectibleItem) const {
    const ItemType* item = collectibleItem.Item();
    // Kinds are compared by name, so two ItemType objects with the same name match.
    return workerItem != nullptr && item != nullptr && item->ItemName == workerItem->ItemName;
}

bool WorkerItemCollector::IsCapacityFull(int /*count*/) const { return ItemCollector::IsCapacityFull(1); }

int WorkerItemCollector::GetBagCount() const {
    const CharacterBagController* bag = bagController.Get();
    return bag != nullptr ? bag->GetItemCount({}) : 0;
}

void WorkerItemCollector::CollectedItem(const ItemType& item, int count) {
    CreateInfo(item, count);
    if (CharacterBagController* bag = bagController.Get()) {
        bag->IncreaseItem(item.ItemName, count);
    }
    UpdateCapacityDisplay();
}

} // namespace game
