/*
 * Connects the base stack to the StorageBuilding on the same object by passing its questions on.
 * Awake looks the storage up once and keeps a reference that is checked at each call. Without a
 * live storage the stack reads as empty, gives nothing and has no item type.
 */
#include "game/storage/storage_item_stack_controller.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
// The base stack asks both of its targets whether they still live.
#include "game/items/character_bag_controller.h"
#include "game/storage/storage_building.h"
#include "game/transfer/item_receiver.h"

namespace game {

StorageBuilding* StorageItemStackController::Storage() const { return storage.Get(); }

void StorageItemStackController::Awake() {
    // This override replaces the base class's Awake, so that has to be called explicitly.
    ItemStackController::Awake();
    if (auto* found = GetGameObject().GetComponent<StorageBuilding>()) {
        storage = found->SelfRef<StorageBuilding>();
    } else {
        engine::Log::Error("storage stack \"" + GetGameObject().Name() + "\": no storage on its object");
    }
}

int StorageItemStackController::GetItemCount() {
    const StorageBuilding* held = storage.Get();
    return held != nullptr ? held->GetItemCount() : 0;
}

// Returns what was really removed, which may be less than `count`; the displays wait for
// OnSendItem.
int StorageItemStackController::DecreaseItem(int count) {
    StorageBuilding* held = storage.Get();
    return held != nullptr ? held->DecreaseItem(count) : 0;
}

// The batch size is not needed, because the displays are redrawn from the stored count.
void StorageItemStackController::OnSendItem(int /*count*/) {
    if (StorageBuilding* held = storage.Get()) {
        held->UpdateCapacityUI();
    }
}

const ItemType* StorageItemStackController::GetItemType() {
    const StorageBuilding* held = storage.Get();
    return held != nullptr ? held->ItemType() : nullptr;
}

} // namespace game
