/*
 * Adds collected items to the player's bag by two routes. CollectedItem is the common end of both:
 * it shows the notice, raises the bag count and taps the device. Start subscribes to an
 * ItemReceiver, and each flight it announces goes through OnFlightStarted into that same method.
 * The bag is looked up through its singleton each time, so without one the notice and tap still
 * happen but nothing is stored.
 */
#include "game/items/main_character_item_collector.h"

#include "engine/core/game_object.h"
#include "engine/platform/haptics.h"
#include "game/items/bag_controller.h"

namespace game {

bool MainCharacterItemCollector::IsAvailable(const CollectibleItem& /*collectibleItem*/) const { return true; }

void MainCharacterItemCollector::Start() {
    ItemCollector::Start();
    if (!itemReceiver) {
        // Unwired, it takes the character's own: the receiver on its object or the nearest ancestor.
        if (ItemReceiver* found = GetGameObject().GetComponentInParent<ItemReceiver>(true)) {
            itemReceiver = found->SelfRef<ItemReceiver>();
        }
    }
    if (ItemReceiver* receiver = itemReceiver.Get()) {
        // Remembers the receiver actually subscribed to, so OnDestroy unsubscribes from that one
        // even if the public itemReceiver is reassigned later.
        listenedReceiver = itemReceiver;
        // Captures only `this`; OnDestroy stops listening.
        flightListener = receiver->OnItemReceiveStartEvent().AddListener(
            [this](ItemSender*, const ItemType& item, int count, engine::Component*) { OnFlightStarted(item, count); });
    }
}

void MainCharacterItemCollector::OnDestroy() {
    if (ItemReceiver* receiver = listenedReceiver.Get()) {
        receiver->OnItemReceiveStartEvent().RemoveListener(flightListener);
    }
}

void MainCharacterItemCollector::OnFlightStarted(const ItemType& item, int count) {
    CollectedItem(item, count);
    // The add above does not wait for this check; fullness only triggers the reaction.
    if (IsCapacityFull(count)) {
        OnCapacityFull();
    }
}

void MainCharacterItemCollector::CollectedItem(const ItemType& item, int count) {
    CreateInfo(item, count);
    if (BagController* bag = BagController::Instance()) {
        bag->IncreaseItem(item.ItemName, count);
    }
    engine::Haptics::Current().LightTap();
}

} // namespace game
