#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "game/data/permanent_item_data.h"

namespace game {

class CollectibleItem;

// Ties an item object to its entry among the saved permanent items: when the object is collected,
// the entry with its id leaves the record, so the item does not come back after a restart.
class PermanentCollectibleItem : public engine::Behaviour {
public:
    // Remembers `id` and starts listening to the CollectibleItem on the same object.
    void Init(std::int32_t id);
    [[nodiscard]] std::int32_t Id() const { return id; }

    // An id for a new entry: one more than the largest saved one, so it stays unique among the saved
    // entries across restarts (the engine's instance numbers start over every run). When the largest
    // is already the top of the range, the smallest unused id from 1 up.
    [[nodiscard]] static std::int32_t NextId(const std::vector<PermanentItemData>& saved);

protected:
    void OnDestroy() override;

private:
    void RemoveSavedEntry() const;

    std::int32_t id = 0;
    engine::Ref<CollectibleItem> listened;
    engine::Event<>::ListenerId listener = 0;
};

// A copy of the game services' permanent item template under `parent` (or at the scene root), not yet
// initialised. Null, logged with `purpose`, when there is no template or it lacks either component.
CollectibleItem* CopyPermanentItemTemplate(engine::Transform* parent, const std::string& purpose);

// Re-creates a saved permanent item at its saved position from the game services' permanent item
// template, ready to be picked up. Null (logged) without services, template or a known item name.
CollectibleItem* RestorePermanentItem(const PermanentItemData& entry);

} // namespace game
