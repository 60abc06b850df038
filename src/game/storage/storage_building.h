#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/image.h"
#include "game/data/storage_data.h"
#include "game/design/item_type.h"
#include "game/guidance/i_pathfing_object.h"
#include "game/items/capacity_listener.h"
#include "game/progression/upgradeable_value.h"
#include "game/transfer/item_receiver.h"
#include "game/workers/i_worker_storage.h"

namespace game {

class BuildingController;
class CapacityDisplay;
class ItemSender;
class PartController;
class PathfingObject;

// A finished building that holds one item kind up to an upgradeable capacity. Workers bring items to
// its receiver and the player takes them from its stack; the count lives in the saved storage record
// under the building's key, fetched when the building is finished.
//
// The capacity is respected on both sides: senders ask RemainingCapacity first (deliveries are booked
// at take-off, so units in the air already count), and a flight that would still overfill the storage
// is booked only up to the capacity.
class StorageBuilding : public engine::Behaviour, public IPathfingObject, public IWorkerStorage {
public:
    // Set in the scene. The capacity is design data that outlives the building.
    UpgradeableValue* capacity = nullptr;
    engine::Ref<CapacityDisplay> capacityDisplay;
    engine::Ref<engine::Image> itemIcon;
    // The visible pile, one part per unit.
    engine::Ref<game::PartController> itemStackPartController;
    engine::Ref<game::ItemReceiver> itemReceiver;
    engine::Ref<game::ItemSender> itemSender;
    const game::ItemType* itemType = nullptr;

    [[nodiscard]] game::ItemReceiver* ItemReceiver() const { return itemReceiver.Get(); }
    [[nodiscard]] game::ItemSender* ItemSender() const;
    [[nodiscard]] const game::ItemType* ItemType() const { return itemType; }
    [[nodiscard]] BuildingController* Building() const;
    [[nodiscard]] game::PathfingObject* PathfingObject() const override;
    // The saved record, or null before the building is finished. Looked up afresh on every call: the
    // record list may grow and move its records.
    [[nodiscard]] game::StorageData* StorageData() const;
    [[nodiscard]] bool IsSetUp() const { return isSetUp; }

    // Units held; 0 before set-up, and a negative saved count reads as 0.
    [[nodiscard]] int GetItemCount() const;
    // The capacity value truncated toward zero; 0 without one.
    [[nodiscard]] int GetCapacity() const;
    // Room left, never below 0.
    [[nodiscard]] int RemainingCapacity() const;

    // What the workers of the huts see of it.
    [[nodiscard]] bool IsCompleted() const override;
    [[nodiscard]] const game::ItemType* GetItemType() const override { return itemType; }
    [[nodiscard]] game::ItemReceiver* GetItemReceiver() const override { return itemReceiver.Get(); }
    [[nodiscard]] int GetRemainingCapacity() const override { return RemainingCapacity(); }
    // Removes the smaller of `count` and what is held and returns it. The displays are the caller's to
    // refresh (the stack does it after sending).
    int DecreaseItem(int count);
    // The capacity display shows count and capacity; the pile shows one part per unit.
    void UpdateCapacityUI();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    // The building is finished: take the record and show it.
    void SetUp();
    void OnItemReceiveStart(const game::ItemType& item, int count);

    engine::Ref<BuildingController> buildingController;
    engine::Ref<game::PathfingObject> pathfingObject;
    engine::Ref<game::ItemReceiver> listenedReceiver;
    game::ItemReceiver::FlightEvent::ListenerId startListener = 0;
    game::ItemReceiver::FlightEvent::ListenerId endListener = 0;
    CapacityListener capacityListener;
    std::string buildKey;
    bool isSetUp = false;
};

} // namespace game
