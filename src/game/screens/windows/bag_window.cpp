/*
 * Shows the saved bag as cells kept in a map by item name. The panel's opening event subscribes to
 * the bag and then refreshes the cells from the saved record; after that, changed entries go
 * straight to UpdateItem until the closed event unsubscribes. UpdateItem rewrites the count of an
 * existing cell and leaves a missing one to CreateDisplay.
 */
#include "game/screens/windows/bag_window.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "framework/ui/component_ref.h"
#include "game/data/game_data_controller.h"

namespace game {

void BagWindow::Awake() {
    panel = Quillon::UI::ComponentRef<Quillon::UI::UIPanel>(GetGameObject());
    Quillon::UI::UIPanel* live = panel.Get();
    if (live == nullptr) {
        return;
    }
    live->SetEnableEscapeClose(true);
    openingListener = live->OnOpening().AddListener([this] {
        // If the panel opened twice with no closed event between, a second subscription would
        // overwrite bagListener and leave the first listener with no id to remove it by.
        StopFollowingBag();
        if (BagController* bag = BagController::Instance()) {
            followedBag = bag->SelfRef<BagController>();
            bagListener = bag->OnChangedItemData.AddListener([this](ItemData& entry) { UpdateItem(entry); });
        }
        UpdateDisplays();
    });
    closedListener = live->OnClosed().AddListener([this] { StopFollowingBag(); });
}

void BagWindow::OnDestroy() {
    // The window may be destroyed while open, and the bag's listener captures `this`, so it must
    // not outlast the window.
    StopFollowingBag();
    if (Quillon::UI::UIPanel* live = panel.Get()) {
        live->OnOpening().RemoveListener(openingListener);
        live->OnClosed().RemoveListener(closedListener);
    }
}

// Does nothing to the bag when none is followed, so the opening, closing and destroying paths can
// all call it.
void BagWindow::StopFollowingBag() {
    if (BagController* bag = followedBag.Get()) {
        bag->OnChangedItemData.RemoveListener(bagListener);
    }
    followedBag.Reset();
}

BagItemDisplay* BagWindow::FindDisplay(const std::string& itemName) const {
    const auto found = displays.find(itemName);
    return found != displays.end() ? found->second.Get() : nullptr;
}

void BagWindow::UpdateDisplays() {
    GameDataController* owner = GameDataController::Instance();
    const GameData* record = owner != nullptr ? owner->Data() : nullptr;
    if (record == nullptr) {
        return;
    }
    for (const ItemData& entry : record->Bag.Items) {
        UpdateItem(entry);
    }
}

void BagWindow::UpdateItem(const ItemData& item) {
    if (BagItemDisplay* cell = FindDisplay(item.ItemName)) {
        if (engine::Text* count = cell->ItemCount.Get()) {
            count->SetText(std::to_string(item.Count));
        }
        return;
    }
    CreateDisplay(item);
}

void BagWindow::CreateDisplay(const ItemData& item) {
    // A saved entry whose kind left the catalogue has no icon to show.
    if (item.Item == nullptr) {
        return;
    }
    // Without a grid the cells go directly under the window.
    engine::GameObject& copy =
        engine::Object::Instantiate(bagItemDisplayTemplate, grid ? &grid->GetTransform() : &GetTransform());
    BagItemDisplay* cell = copy.GetComponent<BagItemDisplay>();
    if (cell == nullptr) {
        engine::Log::Error("BagWindow: template \"" + bagItemDisplayTemplate.Name + "\" has no BagItemDisplay");
        engine::Object::Destroy(copy);
        return;
    }
    if (engine::Text* count = cell->ItemCount.Get()) {
        // Written here as well, because UpdateItem does not set the count after making a cell.
        count->SetText(std::to_string(item.Count));
    }
    if (engine::Image* icon = cell->ItemIcon.Get()) {
        icon->SetSprite(item.Item->ItemIcon);
    }
    displays.emplace(item.ItemName, cell->SelfRef<BagItemDisplay>());
}

} // namespace game
