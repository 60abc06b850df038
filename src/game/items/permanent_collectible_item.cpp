/*
 * Links item objects in the world to their entries in the saved record, in both directions. Init
 * binds an object to an id and listens for its collection, which erases the entry with that id.
 * RestorePermanentItem goes the other way and builds an object from an entry, using
 * CopyPermanentItemTemplate for the bare copy. The record is fetched from GameDataController when
 * the item is collected, not cached, so a record replaced in the meantime is still the one edited.
 */
#include "game/items/permanent_collectible_item.h"

#include <algorithm>
#include <limits>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "game/data/game_data_controller.h"
#include "game/items/collectible_item.h"
#include "game/services/game_controller.h"

namespace game {

void PermanentCollectibleItem::Init(std::int32_t itemId) {
    id = itemId;
    CollectibleItem* item = GetGameObject().GetComponent<CollectibleItem>();
    // A repeated Init on the same live item changes only the id. The existing listener reads `id`
    // when it fires, so a second subscription would only run the removal twice.
    if (item == nullptr || item == listened.Get()) {
        return;
    }
    listened = item->SelfRef<CollectibleItem>();
    // Captures only `this`; OnDestroy stops listening.
    listener = item->onCollected.AddListener([this] { RemoveSavedEntry(); });
}

void PermanentCollectibleItem::OnDestroy() {
    if (CollectibleItem* item = listened.Get()) {
        item->onCollected.RemoveListener(listener);
    }
}

void PermanentCollectibleItem::RemoveSavedEntry() const {
    GameDataController* owner = GameDataController::Instance();
    GameData* record = owner != nullptr ? owner->Data() : nullptr;
    if (record == nullptr) {
        return;
    }
    // Matches by id alone, so every entry sharing the id goes; when none matches, the list stays
    // as it is.
    std::erase_if(record->WorldData.PermanentItems, [this](const PermanentItemData& entry) { return entry.id == id; });
}

std::int32_t PermanentCollectibleItem::NextId(const std::vector<PermanentItemData>& saved) {
    std::int32_t largest = 0;
    for (const PermanentItemData& entry : saved) {
        largest = std::max(largest, entry.id);
    }
    // Saved ids 3 and 7 give 8, and an empty list gives 1. At the top of the range, adding one
    // would overflow.
    if (largest < std::numeric_limits<std::int32_t>::max()) {
        return largest + 1;
    }
    // Only an edited record gets here; a slow search is fine for it.
    for (std::int32_t candidate = 1;; ++candidate) {
        // With 1, 2 and the largest int32 saved, 1 and 2 are rejected and 3 is returned. Each
        // entry can rule out only one candidate, so the search ends.
        const bool used = std::any_of(saved.begin(), saved.end(),
                                      [candidate](const PermanentItemData& entry) { return entry.id == candidate; });
        if (!used) {
            return candidate;
        }
    }
}

CollectibleItem* CopyPermanentItemTemplate(engine::Transform* parent, const std::string& purpose) {
    const GameController* services = GameController::Instance();
    if (services == nullptr || !services->PermanentCollectibleItemTemplate.IsValid()) {
        engine::Log::Error("no permanent item template in the game services; " + purpose);
        return nullptr;
    }
    const engine::Template& source = services->PermanentCollectibleItemTemplate;
    engine::GameObject& object = engine::Object::Instantiate(source, parent);
    auto* collectible = object.GetComponent<CollectibleItem>();
    // Both components are checked here because callers use the PermanentCollectibleItem without a
    // null test. The copy already exists by now, so a rejected one has to be destroyed.
    if (collectible == nullptr || object.GetComponent<PermanentCollectibleItem>() == nullptr) {
        engine::Log::Error("permanent item template \"" + source.Name +
                           "\" lacks a CollectibleItem or a PermanentCollectibleItem; " + purpose);
        engine::Object::Destroy(object);
        return nullptr;
    }
    return collectible;
}

CollectibleItem* RestorePermanentItem(const PermanentItemData& entry) {
    const GameController* services = GameController::Instance();
    const ItemType* item = services != nullptr ? services->ToItemType(entry.ItemName) : nullptr;
    const std::string what = "saved permanent item " + std::to_string(entry.id) + " is not re-created";
    if (item == nullptr) {
        engine::Log::Warning("unknown item \"" + entry.ItemName + "\"; " + what);
        return nullptr;
    }
    CollectibleItem* collectible = CopyPermanentItemTemplate(nullptr, what);
    if (collectible == nullptr) {
        return nullptr;
    }
    collectible->GetTransform().SetPosition(entry.Position);
    // Reuses the saved id and appends nothing, because the record already holds this entry.
    collectible->GetGameObject().GetComponent<PermanentCollectibleItem>()->Init(entry.id);
    collectible->Init(*item, entry.count, true);
    return collectible;
}

} // namespace game
