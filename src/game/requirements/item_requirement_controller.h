#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "game/design/item_info.h"
#include "game/transfer/item_receiver.h"

namespace game {

// What a construction or a factory still wants, and the destination that deliveries feed. Flights
// toward it land at its receiver: each kind books a flight when it takes off and reacts when it lands.
class ItemRequirementController : public engine::Behaviour {
public:
    // Set in the scene: where the items for this requirement land.
    engine::Ref<game::ItemReceiver> itemReceiver;

    [[nodiscard]] game::ItemReceiver* ItemReceiver() const { return itemReceiver.Get(); }

    virtual void OnReceiveItemStart(ItemSender* sender, const ItemType& item, int count, engine::Component* value) = 0;
    virtual void OnReceiveItemEnd(ItemSender* sender, const ItemType& item, int count, engine::Component* value) = 0;
    // What is still wanted, in the authored order, leaving out what is in the air. The list is owned
    // by the requirement and refilled in place on every call, so asking allocates nothing.
    [[nodiscard]] virtual const std::vector<ItemInfo>& GetRequiredItems() = 0;

protected:
    // Listens to its receiver for as long as the requirement lives.
    void Start() override;
};

} // namespace game
