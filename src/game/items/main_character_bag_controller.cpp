/*
 * Forwards each bag operation to the player's bag, looked up anew on every call. Without a bag,
 * HasItem answers false and the other operations return 0. OnEnable hooks relays to the bag's two
 * change events and OnDisable removes them, so changes are passed on to this component's listeners
 * only in between.
 */
#include "game/items/main_character_bag_controller.h"

namespace game {

bool MainCharacterBagController::HasItem(std::string_view itemName) const {
    const BagController* bag = BagController::Instance();
    return bag != nullptr && bag->HasItem(itemName);
}

int MainCharacterBagController::GetItemCount(std::string_view itemName) const {
    const BagController* bag = BagController::Instance();
    return bag != nullptr ? bag->GetItemCount(itemName) : 0;
}

int MainCharacterBagController::DecreaseItem(std::string_view itemName, int count) {
    BagController* bag = BagController::Instance();
    return bag != nullptr ? bag->DecreaseItem(itemName, count) : 0;
}

int MainCharacterBagController::IncreaseItem(std::string_view itemName, int count) {
    BagController* bag = BagController::Instance();
    return bag != nullptr ? bag->IncreaseItem(itemName, count) : 0;
}

int MainCharacterBagController::GetCapacity() const {
    const BagController* bag = BagController::Instance();
    return bag != nullptr ? bag->GetCapacity() : 0;
}

int MainCharacterBagController::GetRemainingCapacity() const {
    const BagController* bag = BagController::Instance();
    return bag != nullptr ? bag->RemainingCapacity() : 0;
}

int MainCharacterBagController::GetBagCount() const {
    const BagController* bag = BagController::Instance();
    return bag != nullptr ? bag->GetCount() : 0;
}

void MainCharacterBagController::OnEnable() {
    BagController* bag = BagController::Instance();
    // Nothing is subscribed in this case, and a bag that appears later is not relayed until the
    // component is enabled again.
    if (bag == nullptr) {
        return;
    }
    // Kept because OnDisable must remove the listeners from the bag they were added to, even if
    // Instance() returns another bag or null by then.
    relayedBag = bag->SelfRef<BagController>();
    itemListener = bag->OnChangedItemData.AddListener([this](ItemData& entry) { RaiseItemChanged(&entry); });
    capacityListener = bag->OnChangedBagCapacity.AddListener([this](int capacity) { RaiseCapacityChanged(capacity); });
}

void MainCharacterBagController::OnDisable() {
    if (BagController* bag = relayedBag.Get()) {
        bag->OnChangedItemData.RemoveListener(itemListener);
        bag->OnChangedBagCapacity.RemoveListener(capacityListener);
    }
    relayedBag.Reset();
}

} // namespace game
