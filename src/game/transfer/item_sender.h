#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/template.h"
#include "framework/pooling/scene_object_pool.h"
#include "game/design/item_info.h"
#include "game/design/item_type.h"

namespace game {

class IItemTransfer;
class IRequiredItemTransfer;
class ItemReceiver;

// The sending end of item flights. Every move of items between inventories is shown as a flying item
// from a sender to a receiver; the routines here drain a source in batches of a fifth of what is
// available (never less than one unit), pausing 0.04 s after every flight and at the end of every pass.
// A routine runs on the sender and ends by itself, when stopped here, or when the sender's object is
// switched off or destroyed; it also ends once its source or receiver is destroyed.
class ItemSender : public engine::Behaviour {
public:
    static constexpr float SendPause = 0.04f;

    // Set in the scene: the flying item, whose root carries a TransfaredItem. Flying items are taken
    // from a pool of this sender's, made on the first flight, so that sending allocates nothing once
    // the pool holds as many as are ever in the air at once.
    engine::Template transfaredItemTemplate;

    // The batch for `available` units: a fifth, raised to 1.
    [[nodiscard]] static int BatchSize(int available);

    // One flight of `count` units of `item` to `receiver`, which hears of it at once and again on
    // landing. `value` is passed through untouched (may be null).
    void SendItem(ItemReceiver& receiver, const ItemType& item, int count, engine::Component* value);

    // Sends the listed items from `itemTransfer` while it is available. `itemTransfer` must be a component.
    engine::RoutineHandle StartItemsTransfer(ItemReceiver& receiver, IItemTransfer& itemTransfer,
                                             const ItemType& item, engine::Component* value);
    engine::RoutineHandle StartItemsTransfer(ItemReceiver& receiver, IItemTransfer& itemTransfer,
                                             std::vector<const ItemType*> items, engine::Component* value);
    // Sends what the source's destination still wants, until stopped. The source must be a component.
    engine::RoutineHandle StartRequiredItemsTransfer(IRequiredItemTransfer& requiredItemTransfer,
                                                     ItemReceiver& receiver);

private:
    engine::Routine ISendItems(engine::Ref<ItemReceiver> receiver, engine::Ref<engine::Component> sourceOwner,
                               IItemTransfer* itemSend, std::vector<const ItemType*> items,
                               engine::Ref<engine::Component> value);
    engine::Routine ISendRequiredItems(engine::Ref<engine::Component> sourceOwner,
                                       IRequiredItemTransfer* requiredItemTransfer,
                                       engine::Ref<ItemReceiver> receiver);
    // Null, with an error logged, when there is no template to fly.
    [[nodiscard]] Quillon::SceneObjectPool::Pool* FlyingItems();

    engine::Ref<Quillon::SceneObjectPool> flyingItemPool;
};

} // namespace game
