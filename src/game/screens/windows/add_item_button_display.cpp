/*
 * Adds a fixed amount of one item to the player's bag on a click. Init chooses the item, and the
 * click listener lives from Awake to OnDestroy.
 */
#include "game/screens/windows/add_item_button_display.h"

#include "framework/ui/component_ref.h"
#include "game/items/bag_controller.h"
#include "game/services/game_controller.h"

namespace game {

void AddItemButtonDisplay::Awake() {
    button = Quillon::UI::ComponentRef<engine::Button>(GetGameObject());
    if (engine::Button* live = button.Get()) {
        clickListener = live->onClick.AddListener([this] { Add(); });
    }
}

void AddItemButtonDisplay::OnDestroy() {
    if (engine::Button* live = button.Get()) {
        live->onClick.RemoveListener(clickListener);
    }
}

void AddItemButtonDisplay::Init(const ItemType& item) {
    itemType = &item;
    if (engine::Image* icon = itemIcon.Get()) {
        icon->SetSprite(item.ItemIcon);
    }
}

void AddItemButtonDisplay::Add() {
    // Items from nothing exist only for the game's own developers.
    BagController* bag = BagController::Instance();
    // Checked on each call, so a button still on screen after creative mode ends adds nothing, and
    // neither does one clicked before Init.
    if (itemType == nullptr || bag == nullptr || !GameController::InCreativeMode()) {
        return;
    }
    bag->IncreaseItem(itemType->ItemName, AddedCount);
}

} // namespace game
