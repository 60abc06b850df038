/*
 * Takes in item objects that touch the collector's trigger and handles their landing.
 * OnTriggerEnter filters by tag, kind and room, then asks the item to fly here; on landing the
 * item calls Collected, which goes on through CollectedItem to CreateInfo. `comingCount` rises for
 * an accepted item and falls when it lands. While enabled, the collector also refreshes its
 * capacity display on the bag's change events.
 */
#include "game/items/item_collector.h"

#include "game/items/collectible_item.h"
#include "game/services/game_controller.h"

namespace game {

bool ItemCollector::IsCapacityFull(int count) const {
    // An exact fit is not full. With capacity 10, 7 held and 2 coming, a count of 1 gives 10 < 10,
    // false, so it fits; a count of 2 gives 10 < 11 and is refused.
    return GetBagCapacity() < count + GetBagCount() + comingCount;
}

int ItemCollector::GetBagCapacity() const {
    const CharacterBagController* bag = bagController.Get();
    return bag != nullptr ? bag->GetCapacity() : 0;
}

int ItemCollector::GetBagCount() const {
    const CharacterBagController* bag = bagController.Get();
    return bag != nullptr ? bag->GetBagCount() : 0;
}

void ItemCollector::Start() { UpdateCapacityDisplay(); }

void ItemCollector::OnEnable() {
    CharacterBagController* bag = bagController.Get();
    if (bag == nullptr) {
        return;
    }
    // Remembered so that OnDisable unsubscribes from this same bag even if `bagController` is
    // reassigned in the meantime.
    listenedBag = bagController;
    // Capture only `this`: OnDisable stops listening before this collector can go away.
    itemListener = bag->OnChangedItemDataEvent().AddListener([this](ItemData*) { UpdateCapacityDisplay(); });
    capacityListener = bag->OnCapacityChangedEvent().AddListener([this](int) { UpdateCapacityDisplay(); });
}

void ItemCollector::OnDisable() {
    if (CharacterBagController* bag = listenedBag.Get()) {
        bag->OnChangedItemDataEvent().RemoveListener(itemListener);
        bag->OnCapacityChangedEvent().RemoveListener(capacityListener);
    }
    listenedBag.Reset();
}

void ItemCollector::OnTriggerEnter(engine::Collider& other) {
    const engine::GameObject& entering = other.GetGameObject();
    if (!entering.CompareTag(CollectibleItem::ObjectTag)) {
        return;
    }
    CollectibleItem* collectibleItem = entering.GetComponent<CollectibleItem>();
    if (collectibleItem == nullptr || collectibleItem->Item() == nullptr || !IsAvailable(*collectibleItem)) {
        return;
    }
    if (IsCapacityFull(collectibleItem->Item()->BagSpace)) {
        OnCapacityFull();
        return;
    }
    if (collectibleItem->Collect(*this)) {
        // An item without a mover lands inside Collect, so Collected has already taken one off:
        // the count goes 0, -1, and back to 0 here.
        ++comingCount;
    }
}

void ItemCollector::Collected(CollectibleItem& collectibleObj) {
    const ItemType* item = collectibleObj.Item();
    if (item == nullptr) {
        return;
    }
    if (engine::AudioSource* sound = itemCollectionSound.Get()) {
        if (const GameController* services = GameController::Instance();
            services != nullptr && services->itemPresentation != nullptr) {
            sound->SetClip(services->itemPresentation->CollectionSound(*item));
            sound->Play();
        }
    }
    --comingCount;
    CollectedItem(*item, 1);
}

void ItemCollector::CollectedItem(const ItemType& item, int count) { CreateInfo(item, count); }

void ItemCollector::CreateInfo(const ItemType& /*item*/, int /*count*/) {}

void ItemCollector::UpdateCapacityDisplay() {}

void ItemCollector::OnCapacityFull() {}

} // namespace game
