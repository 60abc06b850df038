#pragma once

#include "engine/core/ref.h"
#include "game/items/bag_controller.h"
#include "game/items/character_bag_controller.h"

namespace game {

// The player character's side of the common bag interface: every operation acts on the player's bag
// (BagController::Instance). With no bag in the scene it is an empty bag of capacity 0 that takes nothing.
//
// The bag's change events pass on to this component's own lists while it is enabled; the bag sits in
// the earliest creation group, so it exists by the time the character is enabled.
class MainCharacterBagController final : public CharacterBagController {
public:
    [[nodiscard]] bool HasItem(std::string_view itemName) const override;
    [[nodiscard]] int GetItemCount(std::string_view itemName) const override;
    int DecreaseItem(std::string_view itemName, int count) override;
    int IncreaseItem(std::string_view itemName, int count) override;
    [[nodiscard]] int GetCapacity() const override;
    [[nodiscard]] int GetRemainingCapacity() const override;
    [[nodiscard]] int GetBagCount() const override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Ref<BagController> relayedBag;
    engine::Event<ItemData&>::ListenerId itemListener = 0;
    engine::Event<int>::ListenerId capacityListener = 0;
};

} // namespace game
