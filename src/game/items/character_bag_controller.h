#pragma once

#include <string_view>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "game/data/item_data.h"

namespace game {

// The bag of a character, as collectors, stacks and transfer abilities see it, so that the player and
// the workers are handled alike. Both listener lists belong to the bag and may be read or replaced.
class CharacterBagController : public engine::Behaviour {
public:
    // Carries the changed entry, or null from a bag that holds a single kind and has no entry to show.
    using ItemChangedEvent = engine::Event<ItemData*>;
    using CapacityChangedEvent = engine::Event<int>;

    [[nodiscard]] ItemChangedEvent& OnChangedItemDataEvent() { return onChangedItemDataEvent; }
    [[nodiscard]] CapacityChangedEvent& OnCapacityChangedEvent() { return onCapacityChangedEvent; }
    [[nodiscard]] virtual bool HasItem(std::string_view itemName) const = 0;
    [[nodiscard]] virtual int GetItemCount(std::string_view itemName) const = 0;
    // Both return how many were actually moved.
    virtual int DecreaseItem(std::string_view itemName, int count) = 0;
    virtual int IncreaseItem(std::string_view itemName, int count) = 0;
    [[nodiscard]] virtual int GetCapacity() const = 0;
    // May be negative when the capacity has fallen below what is carried.
    [[nodiscard]] virtual int GetRemainingCapacity() const = 0;
    // Units in use (bag-space units for the player, items for a worker).
    [[nodiscard]] virtual int GetBagCount() const = 0;

protected:
    // Each raises only when there are listeners.
    void RaiseItemChanged(ItemData* item) {
        if (onChangedItemDataEvent.HasListeners()) {
            onChangedItemDataEvent.Invoke(item);
        }
    }
    void RaiseCapacityChanged(int capacity) {
        if (onCapacityChangedEvent.HasListeners()) {
            onCapacityChangedEvent.Invoke(capacity);
        }
    }

private:
    ItemChangedEvent onChangedItemDataEvent;
    CapacityChangedEvent onCapacityChangedEvent;
};

} // namespace game
