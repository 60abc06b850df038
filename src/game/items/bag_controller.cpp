/*
 * Keeps a running total of used bag space beside the saved entries. A load points the bag at the
 * owner's record, resolves each entry against the catalogue and recomputes the total; later
 * increases and decreases adjust an entry and the total together, then raise the change event.
 * After a load, lookups and changes reach the record through LiveData, which gives null once the
 * owner or its record is gone. Capacity is watched only while the component is enabled, loads
 * until it is destroyed.
 */
#include "game/items/bag_controller.h"

#include <algorithm>
#include <string>

#include "engine/core/log.h"
#include "game/items/item_count.h"

namespace game {

void BagController::Awake() {
    instance = SelfRef<BagController>();
    loadListener.Listen(
        [self = SelfRef<BagController>()] {
            if (BagController* bag = self.Get()) {
                bag->OnLoadedGameData();
            }
        },
        "bag");
}

void BagController::OnEnable() {
    // The callback captures the bag directly, so it relies on OnDisable stopping the listener
    // before the bag goes away.
    capacityListener.Listen(capacity, [this] {
        if (OnChangedBagCapacity.HasListeners()) {
            OnChangedBagCapacity.Invoke(GetCapacity());
        }
    });
}

void BagController::OnDisable() { capacityListener.Stop(); }

void BagController::OnDestroy() { loadListener.Stop(); }

void BagController::OnLoadedGameData() {
    GameDataController* owner = GameDataController::Instance();
    GameData* record = owner != nullptr ? owner->Data() : nullptr;
    // Reset before the record is checked, so a load without a record also leaves no units in use.
    totalItemCount = 0;
    if (record == nullptr) {
        data = nullptr;
        dataOwner.Reset();
        engine::Log::Warning("bag: the game record owner holds no record; the bag stays empty");
        return;
    }
    dataOwner = owner->SelfRef<GameDataController>();
    data = &record->Bag;
    // Summed in 64 bits because counts times bag space can exceed an int; narrowed once at the
    // end.
    std::int64_t units = 0;
    for (ItemData& entry : data->Items) {
        entry.Item = itemList != nullptr ? itemList->GetItem(entry.ItemName) : nullptr;
        if (entry.Item == nullptr) {
            engine::Log::Warning("bag: saved item \"" + entry.ItemName +
                                 "\" is not in the item catalogue; its count is kept and takes no bag space");
            continue;
        }
        units += std::int64_t{entry.Count} * entry.Item->BagSpace;
    }
    totalItemCount = ClampToCount(units);
}

int BagController::IncreaseItem(std::string_view itemName, int count) {
    if (LiveData() == nullptr) {
        engine::Log::Warning("bag: no game record taken yet; " + std::to_string(count) + " of \"" +
                             std::string(itemName) + "\" not added");
        return 0;
    }
    ItemData* entry = ForceGetItemData(itemName);
    // An entry kept from a save whose item left the catalogue has no definition to add by.
    if (entry == nullptr || entry->Item == nullptr) {
        return 0;
    }
    const std::int32_t bagSpace = entry->Item->BagSpace;
    // The limit compares items with free units: with BagSpace 2 and 5 units free, a request for 10
    // is cut to 5 items, which then take 10 units.
    if (bagSpace >= 1) {
        count = std::min(count, RemainingCapacity());
    }
    // A negative count is not an increase, and a count may not pass the largest whole number.
    count = RoomToAdd(entry->Count, count);
    if (count == 0) {
        return 0;
    }
    entry->Count += count;
    AddUnits(std::int64_t{count} * bagSpace);
    // Raised last, so listeners read a count and a total that already agree. The entry is not
    // touched afterwards, since a listener may add kinds and move the entries.
    RaiseChanged(*entry);
    return count;
}

int BagController::DecreaseItem(std::string_view itemName, int count) {
    ItemData* entry = GetItemData(itemName);
    if (entry == nullptr) {
        return 0;
    }
    // The inner max keeps the upper bound from falling below the lower one, which clamp requires.
    // Holding 3, a request for 5 removes 3 and a request for -2 removes 0.
    const int removed = std::clamp(count, 0, std::max(entry->Count, 0));
    if (removed == 0) {
        return 0;
    }
    entry->Count -= removed;
    // An entry without a definition was left out of the total at load, so removing from it gives
    // back no units.
    AddUnits(-std::int64_t{removed} * (entry->Item != nullptr ? entry->Item->BagSpace : 0));
    RaiseChanged(*entry);
    return removed;
}

ItemData* BagController::GetItemData(std::string_view itemName) { return FindEntry(itemName); }

ItemData* BagController::ForceGetItemData(std::string_view itemName) {
    if (ItemData* entry = FindEntry(itemName)) {
        return entry;
    }
    BagData* bag = LiveData();
    const ItemType* item = itemList != nullptr ? itemList->GetItem(itemName) : nullptr;
    if (bag == nullptr || item == nullptr) {
        return nullptr;
    }
    bag->Items.emplace_back(*item, 0);
    if (OnAddNewItem.HasListeners()) {
        OnAddNewItem.Invoke(bag->Items.back());
    }
    // A listener may have added further kinds and so moved the entries: find this one again.
    return FindEntry(itemName);
}

int BagController::GetCapacity() const { return capacity != nullptr ? TruncateToCount(capacity->Value()) : 0; }

int BagController::RemainingCapacity() const {
    // Widened first so that the subtraction itself cannot overflow an int.
    return ClampToCount(std::int64_t{GetCapacity()} - totalItemCount);
}

bool BagController::HasItem(std::string_view itemName) const { return FindEntry(itemName) != nullptr; }

int BagController::GetItemCount(std::string_view itemName) const {
    const ItemData* entry = FindEntry(itemName);
    return entry != nullptr ? entry->Count : 0;
}

void BagController::Clear() {
    // Zeroed before the loop, so units that a listener adds during it are not wiped out.
    totalItemCount = 0;
    BagData* bag = LiveData();
    if (bag == nullptr) {
        return;
    }
    // By index and over the entries present at the start: a listener may append kinds (which keep their
    // counts and units) or even reload the record.
    const std::size_t entryCount = bag->Items.size();
    for (std::size_t i = 0; i < entryCount && i < bag->Items.size(); ++i) {
        bag->Items[i].Count = 0;
        RaiseChanged(bag->Items[i]);
    }
}

BagData* BagController::LiveData() const {
    GameDataController* owner = dataOwner.Get();
    return owner != nullptr && owner->Data() != nullptr ? data : nullptr;
}

ItemData* BagController::FindEntry(std::string_view itemName) const {
    BagData* bag = LiveData();
    if (bag == nullptr) {
        return nullptr;
    }
    // Later duplicates of a name count toward the total at load but cannot be reached through this
    // search.
    const auto found = std::ranges::find(bag->Items, itemName, &ItemData::ItemName);
    return found != bag->Items.end() ? &*found : nullptr;
}

// The 64-bit argument widens the sum, so it is narrowed only after the addition.
void BagController::AddUnits(std::int64_t units) { totalItemCount = ClampToCount(totalItemCount + units); }

void BagController::RaiseChanged(ItemData& entry) {
    if (OnChangedItemData.HasListeners()) {
        OnChangedItemData.Invoke(entry);
    }
}

} // namespace game
