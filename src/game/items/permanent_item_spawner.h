#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "game/design/item_type.h"

namespace game {

class CollectibleItem;

// Marks where a permanent item is placed. Scene events call Spawn, which makes the item object under
// this marker and saves its entry, and later Ready, which lets collectors take it.
class PermanentItemSpawner : public engine::Behaviour {
public:
    // Set in the scene; design data that outlives the spawner. Qualified because the field takes the
    // type's name.
    const game::ItemType* ItemType = nullptr;
    int Count = 1;

    // Makes the item object, saves its entry and holds the object back from collectors until Ready.
    // Nothing (logged) without an item, services, template or record.
    void Spawn();
    void Ready();

    // The spawned object; null before Spawn or once it is gone.
    [[nodiscard]] CollectibleItem* SpawnedItem() const;

private:
    engine::Ref<CollectibleItem> collectibleItem;
};

} // namespace game
