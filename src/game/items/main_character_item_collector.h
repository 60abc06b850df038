#pragma once

#include "engine/core/ref.h"
#include "game/items/item_collector.h"
#include "game/transfer/item_receiver.h"

namespace game {

// The player's collector: it takes every kind into the player's bag, and also counts the items that
// fly to the player from elsewhere (a storage handing over), which it adds as they take off.
class MainCharacterItemCollector : public ItemCollector {
public:
    // Set in the scene: the player's receiving end of item flights. When unset at Start, the receiver
    // on the collector's object or its nearest ancestor is taken.
    engine::Ref<ItemReceiver> itemReceiver;

    [[nodiscard]] bool IsAvailable(const CollectibleItem& collectibleItem) const override;
    // Adds to the player's bag, shows the "+n" notice and taps the device lightly.
    void CollectedItem(const ItemType& item, int count) override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnFlightStarted(const ItemType& item, int count);

    engine::Ref<ItemReceiver> listenedReceiver;
    ItemReceiver::FlightEvent::ListenerId flightListener = 0;
};

} // namespace game
