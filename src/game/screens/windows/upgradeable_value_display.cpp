/*
 * Draws one upgradeable value as a row in one of three states: locked, upgradeable or at its top
 * level. UpdateUI picks the state and fills only the labels that state needs; a click goes through
 * Upgrade to the controller and then back to UpdateUI. The row does not listen for changes of the
 * value itself, so code that changes it elsewhere must call UpdateUI.
 */
#include "game/screens/windows/upgradeable_value_display.h"

#include <string>

#include "framework/ui/component_ref.h"
#include "game/progression/upgradeable_values_controller.h"
#include "game/screens/windows/window_text.h"

namespace game {

namespace {

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* live = object.Get()) {
        live->SetActive(shown);
    }
}

void SetLabel(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (engine::Text* live = label.Get()) {
        live->SetText(text);
    }
}

} // namespace

void UpgradeableValueDisplay::Awake() {
    SetIsMissionTarget(false);
    if (const engine::GameObject* button = upgradeButton.Get()) {
        // The Button found here is kept, so that OnDestroy removes the listener from the same
        // component even if upgradeButton is set to another object later.
        listenedButton = Quillon::UI::ComponentRef<engine::Button>(*button);
        if (engine::Button* live = listenedButton.Get()) {
            clickListener = live->onClick.AddListener([this] { Upgrade(); });
        }
    }
}

void UpgradeableValueDisplay::OnDestroy() {
    if (engine::Button* live = listenedButton.Get()) {
        live->onClick.RemoveListener(clickListener);
    }
}

void UpgradeableValueDisplay::SetIsMissionTarget(bool value) {
    isMissionTarget = value;
    SetShown(missionBackground, value);
}

void UpgradeableValueDisplay::UpdateUI() {
    const UpgradeableValue* value = upgradeableValue;
    if (value == nullptr) {
        return;
    }
    // Cached because UpgradesWindow sorts its rows by IsLock, which returns this copy.
    isLock = value->IsLock();
    SetShown(lockObjects, isLock);
    SetShown(unlockObjects, !isLock);
    if (isLock) {
        return;
    }
    const bool atTop = value->IsMaxLevel();
    SetShown(upgradeButton, !atTop);
    SetShown(maxLevel, atTop);
    // Returns before the next value and the price are read, as neither is shown at the top level.
    if (atTop) {
        SetLabel(valueText, WindowNumber(value->Value()));
        return;
    }
    // LevelIndex counts from zero, so index 0 reads as level 1. Below, a value of 10 with a next
    // value of 12 gives a gain of 2.
    SetLabel(levelText, "Lv. " + std::to_string(value->LevelIndex() + 1));
    SetLabel(valueText, WindowNumber(value->Value()) + " <color=green>+ " +
                            WindowNumber(value->NextValue() - value->Value()));
    const LevelRequirementInfo& price = value->LevelInfo();
    SetLabel(itemCountText, std::to_string(price.RequiredItemCount));
    if (engine::Image* icon = itemIcon.Get(); icon != nullptr && price.RequiredItemType != nullptr) {
        icon->SetSprite(price.RequiredItemType->ItemIcon);
    }
}

void UpgradeableValueDisplay::Upgrade() {
    UpgradeableValuesController* controller = UpgradeableValuesController::Instance();
    // A locked value is not for sale, even through a button the scene left reachable.
    if (controller != nullptr && upgradeableValue != nullptr && !upgradeableValue->IsLock()) {
        controller->Upgrade(*upgradeableValue);
    }
    UpdateUI();
}

} // namespace game
