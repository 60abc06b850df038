#pragma once

#include <cstdint>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "game/data/bag_data.h"
#include "game/data/game_data_controller.h"
#include "game/design/item_list.h"
#include "game/items/capacity_listener.h"
#include "game/data/game_data_load_listener.h"
#include "game/progression/upgradeable_value.h"

namespace game {

// The player's bag: a counted inventory of many item kinds with a capacity in bag-space units. Its
// entries are the Bag part of the saved record, changed in place, so every change is part of the next
// save. One lives in the game scene, in the earliest creation group beside the record's owner.
//
// Until a record has been taken (no owner in the scene, or before its first load) the bag is empty:
// queries answer 0 or none, IncreaseItem adds nothing and logs why, so no item is counted that could
// not be saved.
class BagController : public engine::Behaviour {
public:
    static constexpr int ExecutionOrder = -100;

    // The live bag, or null.
    [[nodiscard]] static BagController* Instance() { return instance.Get(); }

    // Set in the scene; both are design data that outlive the bag.
    const ItemList* itemList = nullptr;
    UpgradeableValue* capacity = nullptr;

    // Each raised only when it has listeners. A new entry is announced with count 0 before the change
    // event of the increase that created it.
    engine::Event<ItemData&> OnChangedItemData;
    engine::Event<ItemData&> OnAddNewItem;
    engine::Event<int> OnChangedBagCapacity;

    // Takes the Bag of the owner's record and resolves its entries' definitions. Runs after every load;
    // an entry whose name left the catalogue keeps its count, no definition and takes no bag space.
    void OnLoadedGameData();

    // Adds at most the free bag-space units as items (the limit does not divide by BagSpace); kinds
    // with BagSpace 0 are never limited. A name not in the catalogue adds nothing. Returns the number added.
    int IncreaseItem(std::string_view itemName, int count);
    // Removes at most what is held; never creates an entry. Returns the number removed.
    int DecreaseItem(std::string_view itemName, int count);

    // The first entry of that name, or null. Valid until the next increase of a new kind or the next load.
    [[nodiscard]] ItemData* GetItemData(std::string_view itemName);
    [[nodiscard]] ItemData* GetItemData(const ItemType& item) { return GetItemData(item.ItemName); }
    // The entry of that name, appended with count 0 (and announced) when missing; null when the
    // catalogue has no such item.
    ItemData* ForceGetItemData(std::string_view itemName);

    // The capacity value truncated toward zero; 0 with no capacity value.
    [[nodiscard]] int GetCapacity() const;
    [[nodiscard]] int RemainingCapacity() const;
    [[nodiscard]] int GetCount() const { return totalItemCount; }
    // True for an entry emptied to 0 as well.
    [[nodiscard]] bool HasItem(std::string_view itemName) const;
    [[nodiscard]] int GetItemCount(std::string_view itemName) const;
    // Sets every count to 0; the entries stay, in their order.
    void Clear();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    // `data` when its owner is still alive and holds a record, else null.
    [[nodiscard]] BagData* LiveData() const;
    [[nodiscard]] ItemData* FindEntry(std::string_view itemName) const;
    void AddUnits(std::int64_t units);
    void RaiseChanged(ItemData& entry);

    static inline engine::Ref<BagController> instance;

    // Bag-space units in use: the sum of Count x BagSpace over the entries.
    std::int32_t totalItemCount = 0;
    // Points into the owner's record; re-taken at every load, and only used while `dataOwner` lives.
    BagData* data = nullptr;
    engine::Ref<GameDataController> dataOwner;
    GameDataLoadListener loadListener;
    CapacityListener capacityListener;
};

} // namespace game
