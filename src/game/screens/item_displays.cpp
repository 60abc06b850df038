/*
 * Keeps a row of item counters in step with the player's bag. Start fills the row from the saved
 * record, and while enabled each entry the bag reports as changed goes through the same Show. Show
 * gets the counter from GetDisplay, which finds it by item name or makes it, and then writes the
 * count.
 */
#include "game/screens/item_displays.h"

#include <algorithm>
#include <cstddef>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "game/data/game_data_controller.h"

namespace game {

void ItemDisplays::OnEnable() {
    BagController* bag = BagController::Instance();
    if (bag == nullptr) {
        return;
    }
    // Remembered so that OnDisable removes the listener from this same bag, even if Instance()
    // gives another one by then.
    listenedBag = bag->SelfRef<BagController>();
    // The bar stops listening when switched off, which comes before its end.
    bagListener = bag->OnChangedItemData.AddListener([this](ItemData& entry) { Show(entry); });
}

void ItemDisplays::OnDisable() {
    if (BagController* bag = listenedBag.Get()) {
        bag->OnChangedItemData.RemoveListener(bagListener);
    }
    // Cleared so that a later enabling that finds no bag does not lead to a second removal with an
    // old id.
    listenedBag.Reset();
}

void ItemDisplays::Start() { CreateDisplays(); }

void ItemDisplays::CreateDisplays() {
    GameDataController* owner = GameDataController::Instance();
    const GameData* record = owner != nullptr ? owner->Data() : nullptr;
    if (record == nullptr) {
        return;
    }
    for (const ItemData& entry : record->Bag.Items) {
        Show(entry);
    }
}

void ItemDisplays::Show(const ItemData& itemData) {
    if (ItemDisplay* display = GetDisplay(itemData)) {
        display->SetText(std::to_string(itemData.Count));
    }
}

ItemDisplay* ItemDisplays::GetDisplay(const ItemData& itemData) {
    for (const engine::Ref<ItemDisplay>& listed : displays) {
        const ItemDisplay* display = listed.Get();
        // A counter that no longer exists or was never given an item is passed over, so it cannot
        // match.
        if (display != nullptr && display->Item() != nullptr && display->Item()->ItemName == itemData.ItemName) {
            return listed.Get();
        }
    }
    // A saved entry whose kind left the catalogue has nothing to show.
    if (itemData.Item == nullptr) {
        return nullptr;
    }
    engine::GameObject& copy = engine::Object::Instantiate(displayTemplate, &GetTransform());
    ItemDisplay* display = copy.GetComponent<ItemDisplay>();
    if (display == nullptr) {
        engine::Log::Error("ItemDisplays: template \"" + displayTemplate.Name + "\" has no ItemDisplay");
        // Without this, each later change of the item would leave one more useless copy under the
        // bar.
        engine::Object::Destroy(copy);
        return nullptr;
    }
    // Must be done before the counter is listed, because later lookups match on the item set here.
    display->Init(*itemData.Item);
    // Beyond the last child the position is clamped to the end.
    copy.GetTransform().SetSiblingIndex(static_cast<std::size_t>(std::max(0, itemData.Item->DisplayOrder)));
    displays.push_back(display->SelfRef<ItemDisplay>());
    return display;
}

} // namespace game
