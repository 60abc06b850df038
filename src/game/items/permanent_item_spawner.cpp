/*
 * Creates a permanent item at the marker and records it in the save in one step. Spawn checks its
 * inputs, copies the template, picks a fresh id, and gives that id to both the object and the new
 * entry. The spawner keeps only a weak link to the result through collectibleItem, which Ready
 * uses to release the item and which may be empty by then.
 */
#include "game/items/permanent_item_spawner.h"

#include "engine/core/log.h"
#include "game/data/game_data_controller.h"
#include "game/items/collectible_item.h"
#include "game/items/permanent_collectible_item.h"

namespace game {

CollectibleItem* PermanentItemSpawner::SpawnedItem() const { return collectibleItem.Get(); }

void PermanentItemSpawner::Spawn() {
    GameDataController* owner = GameDataController::Instance();
    GameData* record = owner != nullptr ? owner->Data() : nullptr;
    const std::string skipped = "spawner \"" + GetGameObject().Name() + "\" places no item";
    if (ItemType == nullptr || record == nullptr) {
        engine::Log::Error("permanent item spawner needs an item and a game record; " + skipped);
        return;
    }
    // Copied before the record is touched, so a failed copy leaves no saved entry without an
    // object.
    CollectibleItem* collectible = CopyPermanentItemTemplate(&GetTransform(), skipped);
    if (collectible == nullptr) {
        return;
    }
    engine::Transform& placed = collectible->GetTransform();
    placed.SetLocalPosition(engine::Vector3(0.0f));
    collectibleItem = collectible->SelfRef<CollectibleItem>();
    std::vector<PermanentItemData>& saved = record->WorldData.PermanentItems;
    const std::int32_t id = PermanentCollectibleItem::NextId(saved);
    collectible->GetGameObject().GetComponent<PermanentCollectibleItem>()->Init(id);
    // The position is read after the local offset was zeroed, so the entry holds the marker's own
    // place, which RestorePermanentItem later applies without a parent.
    saved.push_back(PermanentItemData{id, ItemType->ItemName, Count, placed.Position()});
    collectible->Init(*ItemType, Count, true);
    // Held back from collectors until Ready (or the end of its appearance).
    collectible->SetIsReady(false);
}

void PermanentItemSpawner::Ready() {
    if (CollectibleItem* collectible = collectibleItem.Get()) {
        collectible->SetIsReady(true);
    }
}

} // namespace game
