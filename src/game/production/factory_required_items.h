#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "game/requirements/item_requirement_controller.h"

namespace game {

class FactoryBuilding;

// The factory's input requirement: it always wants the factory's input item, as many as still fit
// under the capacity, and books each delivery into the factory's record when it takes off. The list
// is never null, so a delivery toward a full factory waits instead of ending until the character
// moves on.
class FactoryRequiredItems : public ItemRequirementController {
public:
    void OnReceiveItemStart(ItemSender* sender, const ItemType& item, int count, engine::Component* value) override;
    void OnReceiveItemEnd(ItemSender* sender, const ItemType& item, int count, engine::Component* value) override;
    // One entry, the input item with the room left; 0 while the factory cannot produce, so nothing
    // is given to a factory that would only hold it.
    [[nodiscard]] const std::vector<ItemInfo>& GetRequiredItems() override;

protected:
    void Awake() override;

private:
    engine::Ref<FactoryBuilding> factory;
    std::vector<ItemInfo> requiredItems;
};

} // namespace game
