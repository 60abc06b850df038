#pragma once

#include "engine/core/ref.h"
#include "game/items/item_stack_controller.h"

namespace game {

class StorageBuilding;

// A storage's stack, handed over to the character at its take-items point: it holds the storage's
// count, takes at most what the storage holds and refreshes the storage's displays after each batch.
class StorageItemStackController final : public ItemStackController {
public:
    [[nodiscard]] int GetItemCount() override;
    int DecreaseItem(int count) override;
    void OnSendItem(int count) override;
    [[nodiscard]] const ItemType* GetItemType() override;

    [[nodiscard]] StorageBuilding* Storage() const;

protected:
    void Awake() override;

private:
    engine::Ref<StorageBuilding> storage;
};

} // namespace game
