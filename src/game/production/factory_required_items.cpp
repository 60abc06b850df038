/*
 * Links item deliveries to the factory on the same object. GetRequiredItems reports the room left,
 * OnReceiveItemStart raises the held input and OnReceiveItemEnd refreshes the display. Because
 * units count from the start of a delivery, the next request already leaves out those on their
 * way.
 */
#include "game/production/factory_required_items.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "game/items/item_count.h"
#include "game/production/factory_building.h"

namespace game {

void FactoryRequiredItems::Awake() {
    FactoryBuilding* found = GetGameObject().GetComponent<FactoryBuilding>();
    if (found != nullptr) {
        factory = found->SelfRef<FactoryBuilding>();
    } else {
        engine::Log::Error("factory requirement \"" + GetGameObject().Name() + "\": no factory on its object");
    }
    // Added even when no factory was found, because GetRequiredItems calls front(), which is
    // undefined on an empty vector.
    requiredItems.emplace_back(found != nullptr ? found->InItem : nullptr, 0);
}

const std::vector<ItemInfo>& FactoryRequiredItems::GetRequiredItems() {
    FactoryBuilding* building = factory.Get();
    ItemInfo& wanted = requiredItems.front();
    // Rewritten on every call, so the returned reference shows the latest values. With a capacity
    // of 10 and 4 held, the count is 6.
    wanted.Item = building != nullptr ? building->InItem : nullptr;
    wanted.Count = building != nullptr && building->CanProduce() ? building->RemainingCapacity() : 0;
    return requiredItems;
}

void FactoryRequiredItems::OnReceiveItemStart(ItemSender* /*sender*/, const ItemType& item, int count,
                                              engine::Component* /*value*/) {
    FactoryBuilding* building = factory.Get();
    // Only the input item is booked: it is the only one asked for.
    if (building == nullptr || &item != building->InItem) {
        return;
    }
    FactoryData& data = building->FactoryData();
    // The capacity is not checked here; it only limits what GetRequiredItems asks for.
    data.InItemCount += RoomToAdd(data.InItemCount, count);
}

void FactoryRequiredItems::OnReceiveItemEnd(ItemSender* /*sender*/, const ItemType& /*item*/, int /*count*/,
                                            engine::Component* /*value*/) {
    if (FactoryBuilding* building = factory.Get()) {
        building->UpdateCapacityUI();
    }
}

} // namespace game
