/*
 * Keeps the count of one stored item in the world's saved record and mirrors it on a display and a
 * pile. Awake finds the building and listens to it and to the receiver; when the building
 * completes its initialisation, SetUp stores the key that StorageData needs to reach the record.
 * Deliveries raise the count when their flight starts and refresh the displays when it ends.
 * DecreaseItem lowers the count and leaves the displays to its caller.
 */
#include "game/storage/storage_building.h"

#include <algorithm>
#include <cstdint>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "game/buildings/building_controller.h"
#include "game/guidance/pathfing_object.h"
#include "game/items/item_count.h"
#include "game/screens/capacity_display.h"
#include "game/tiles/part_controller.h"
#include "game/transfer/item_sender.h"
#include "game/world/world_controller.h"

namespace game {

game::ItemSender* StorageBuilding::ItemSender() const { return itemSender.Get(); }

BuildingController* StorageBuilding::Building() const { return buildingController.Get(); }

game::PathfingObject* StorageBuilding::PathfingObject() const { return pathfingObject.Get(); }

void StorageBuilding::Awake() {
    if (auto* found = GetGameObject().GetComponent<game::PathfingObject>()) {
        pathfingObject = found->SelfRef<game::PathfingObject>();
    }
    if (auto* found = GetGameObject().GetComponent<BuildingController>()) {
        buildingController = found->SelfRef<BuildingController>();
        // The building lives on this object, so the listener cannot outlive the storage.
        found->OnInitCompletedEvent().AddListener([this] { SetUp(); });
    } else {
        engine::Log::Error("storage \"" + GetGameObject().Name() + "\": no building on its object");
    }
    if (game::ItemReceiver* receiver = itemReceiver.Get()) {
        // The receiver listened to is remembered apart from the public itemReceiver, which may be
        // set anew; the listener ids belong to this one.
        listenedReceiver = itemReceiver;
        startListener = receiver->OnItemReceiveStartEvent().AddListener(
            [this](game::ItemSender*, const game::ItemType& item, int count, engine::Component*) {
                OnItemReceiveStart(item, count);
            });
        // The units were booked at the start of the flight, so the landing changes no count and
        // just redraws.
        endListener = receiver->OnItemReceiveEndEvent().AddListener(
            [this](game::ItemSender*, const game::ItemType&, int, engine::Component*) { UpdateCapacityUI(); });
    }
}

// An upgrade of the capacity redraws the displays while the storage is enabled.
void StorageBuilding::OnEnable() {
    capacityListener.Listen(capacity, [this] { UpdateCapacityUI(); });
}

void StorageBuilding::OnDisable() { capacityListener.Stop(); }

void StorageBuilding::OnDestroy() {
    // Both listeners capture this storage, so they must be gone from a receiver that outlives it.
    if (game::ItemReceiver* receiver = listenedReceiver.Get()) {
        receiver->OnItemReceiveStartEvent().RemoveListener(startListener);
        receiver->OnItemReceiveEndEvent().RemoveListener(endListener);
    }
    listenedReceiver.Reset();
}

void StorageBuilding::SetUp() {
    const BuildingController* building = buildingController.Get();
    if (building == nullptr || itemType == nullptr) {
        engine::Log::Error("storage \"" + GetGameObject().Name() + "\": no building or no stored item to set up");
        return;
    }
    buildKey = building->Key();
    // StorageData returns null until this is set, so it must follow the key and come before
    // UpdateCapacityUI, which would otherwise show 0.
    isSetUp = true;
    if (engine::Image* icon = itemIcon.Get()) {
        icon->SetSprite(itemType->ItemIcon);
    }
    UpdateCapacityUI();
}

// Use the pointer at once and do not keep it. Null also means that there is no live world, so
// callers check it even after set-up.
game::StorageData* StorageBuilding::StorageData() const {
    WorldController* world = WorldController::Instance();
    if (!isSetUp || world == nullptr) {
        return nullptr;
    }
    return &world->GetStorageData(buildKey, *itemType);
}

int StorageBuilding::GetItemCount() const {
    const game::StorageData* record = StorageData();
    return record != nullptr ? std::max(record->ItemData.Count, 0) : 0;
}

int StorageBuilding::GetCapacity() const { return capacity != nullptr ? TruncateToCount(capacity->Value()) : 0; }

bool StorageBuilding::IsCompleted() const {
    const BuildingController* building = buildingController.Get();
    return building != nullptr && building->IsCompleted();
}

int StorageBuilding::RemainingCapacity() const {
    // The subtraction is done in 64 bits so that it cannot overflow. A count of 25 over a capacity
    // of 20 gives 0, not -5.
    return ClampToCount(std::max<std::int64_t>(std::int64_t{GetCapacity()} - GetItemCount(), 0));
}

int StorageBuilding::DecreaseItem(int count) {
    game::StorageData* record = StorageData();
    if (record == nullptr) {
        return 0;
    }
    // Asking for 5 with 3 held takes 3 and leaves 0; a negative request takes nothing. The caller
    // must go by the returned number, not by what it asked for.
    const int taken = std::clamp(count, 0, GetItemCount());
    record->ItemData.Count = GetItemCount() - taken;
    return taken;
}

void StorageBuilding::OnItemReceiveStart(const game::ItemType& item, int count) {
    game::StorageData* record = StorageData();
    // Items are compared by address, so the delivery must carry the very definition set as
    // itemType.
    if (record == nullptr || &item != itemType) {
        engine::Log::Warning("storage \"" + GetGameObject().Name() + "\": " + std::to_string(count) + " " +
                             item.ItemName + " arrived where they cannot be stored");
        return;
    }
    const int room = RemainingCapacity();
    // With a capacity of 20, 18 held and 5 arriving, the room is 2: 2 are booked, the count
    // becomes 20 and the warning reports 3.
    const int booked = std::clamp(count, 0, room);
    if (booked < count) {
        engine::Log::Warning("storage \"" + GetGameObject().Name() + "\": full; " + std::to_string(count - booked) +
                             " " + item.ItemName + " beyond its capacity not stored");
    }
    // A saved count beyond the capacity is kept; it only takes nothing more.
    record->ItemData.Count = ClampToCount(std::int64_t{std::max(record->ItemData.Count, 0)} + booked);
}

void StorageBuilding::UpdateCapacityUI() {
    const int count = GetItemCount();
    if (CapacityDisplay* display = capacityDisplay.Get()) {
        display->Set(count, GetCapacity());
    }
    if (game::PartController* pile = itemStackPartController.Get()) {
        const std::size_t parts = pile->Parts().size();
        // An empty pile would mean a division by zero.
        if (parts > 0) {
            // PartController multiplies the share by its number of parts again: 3 units over 8
            // parts give 0.375, which shows 3. More units than parts give a share above 1, which
            // shows the whole pile.
            pile->SetValue(static_cast<float>(count) / static_cast<float>(parts));
        }
    }
}

} // namespace game
