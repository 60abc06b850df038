#include "game/items/item_collector.h"

#include <limits>

#include "framework/ui/animated_info.h"
#include "game/items/collectible_item.h"
#include "game/screens/collecting_item_display.h"
#include "game/screens/text_info.h"
#include "game/services/game_controller.h"

namespace game {

bool ItemCollector::IsCapacityFull(int count) const {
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

void ItemCollector::Start() {
    // A collector made outside a scene load is switched on before its bag is set.
    ListenToBag();
    UpdateCapacityDisplay();
}

void ItemCollector::OnEnable() { ListenToBag(); }

void ItemCollector::OnDisable() { StopListening(); }

void ItemCollector::ListenToBag() {
    if (listenedBag == bagController) {
        return;
    }
    StopListening();
    CharacterBagController* bag = bagController.Get();
    if (bag == nullptr) {
        return;
    }
    listenedBag = bagController;
    // Capture only `this`: OnDisable stops listening before this collector can go away.
    itemListener = bag->OnChangedItemDataEvent().AddListener([this](ItemData*) { UpdateCapacityDisplay(); });
    capacityListener = bag->OnCapacityChangedEvent().AddListener([this](int) { UpdateCapacityDisplay(); });
}

void ItemCollector::StopListening() {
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

template <typename T>
T* ItemCollector::ShowInfo(const engine::Template& source, int maxCount) {
    Quillon::UI::AnimatedInfoPanel* panel = animatedInfoPanel.Get();
    if (panel == nullptr || !source.IsValid()) {
        return nullptr;
    }
    Quillon::UI::AnimatedInfo* info = panel->CreateInfo(source, maxCount);
    return info != nullptr ? info->GetGameObject().GetComponent<T>() : nullptr;
}

void ItemCollector::CreateInfo(const ItemType& item, int count) {
    if (auto* note = ShowInfo<CollectingItemDisplay>(collectingItemInfo, std::numeric_limits<int>::max())) {
        note->Set(item, count);
    }
}

void ItemCollector::UpdateCapacityDisplay() {
    if (CapacityDisplay* display = capacityDisplay.Get()) {
        display->Set(GetBagCount(), GetBagCapacity());
    }
}

void ItemCollector::OnCapacityFull() {
    // One notice at a time, however many items the full bag turns away.
    if (auto* notice = ShowInfo<TextInfo>(textInfo, 1)) {
        notice->Set(BagFullText);
    }
}

} // namespace game
