/*
 * Restores saved upgrade levels after a load and sells further levels for items from the bag.
 * Awake registers the load listener, and OnLoadedGameData then pushes the saved levels into the
 * values by name. A purchase runs the other way: Upgrade checks level and price, takes the items,
 * raises the value and copies its level into the record. The record is fetched anew for each use;
 * without one, loading does nothing and a purchase counts only in memory.
 */
#include "game/progression/upgradeable_values_controller.h"

#include <algorithm>
#include <string>

#include "engine/core/log.h"
#include "engine/math/color.h"
#include "game/data/game_data_controller.h"
#include "game/items/bag_controller.h"
#include "game/screens/in_game_messages.h"

namespace game {

namespace {

GameData* Record() {
    GameDataController* owner = GameDataController::Instance();
    return owner != nullptr ? owner->Data() : nullptr;
}

} // namespace

void UpgradeableValuesController::Awake() {
    instance = SelfRef<UpgradeableValuesController>();
    // The callback looks the controller up through its reference when it runs, so a load reported
    // after the controller is gone does nothing.
    loadListener.Listen(
        [self = SelfRef<UpgradeableValuesController>()] {
            if (UpgradeableValuesController* controller = self.Get()) {
                controller->OnLoadedGameData();
            }
        },
        "upgradeable values");
}

void UpgradeableValuesController::OnDestroy() { loadListener.Stop(); }

void UpgradeableValuesController::OnLoadedGameData() {
    GameData* record = Record();
    if (record == nullptr) {
        return;
    }
    for (const UpgradableValueData& saved : record->UpgradableValues) {
        const auto found = std::ranges::find_if(UpgradeableValues, [&saved](const UpgradeableValue* value) {
            return value != nullptr && value->ValueName == saved.ValueName;
        });
        if (found == UpgradeableValues.end()) {
            engine::Log::Warning("upgradeable values: saved level of \"" + saved.ValueName +
                                 "\" matches no upgradeable value; skipped");
            continue;
        }
        (*found)->SetLevel(saved.Level);
    }
}

void UpgradeableValuesController::Upgrade(UpgradeableValue& value) {
    // The window offers no button at the last level; charging the last level's price there would take
    // the player's items for nothing.
    if (value.IsMaxLevel()) {
        engine::Log::Warning("upgradeable values: \"" + value.ValueName + "\" is at its last level; nothing charged");
        return;
    }
    const LevelRequirementInfo price = value.LevelInfo();
    BagController* bag = BagController::Instance();
    const bool priced = bag != nullptr && price.RequiredItemType != nullptr;
    const ItemData* held = priced ? bag->GetItemData(*price.RequiredItemType) : nullptr;
    // With no bag or no priced item the player counts as holding 0, so a level whose
    // RequiredItemCount is 0 is free and one above 0 is refused.
    const int have = held != nullptr ? held->Count : 0;
    if (have < price.RequiredItemCount) {
        IInGameMessages::Show(InsufficientResourcesText, engine::Color::Red(), 1);
        return;
    }
    if (engine::AudioSource* sound = upgradeSound.Get()) {
        sound->Play();
    }
    if (priced) {
        bag->DecreaseItem(price.RequiredItemType->ItemName, price.RequiredItemCount);
    }
    // SetLevel runs its listeners at once, so a listener that reads the record still finds the old
    // level there; the record is then set from the value's own level.
    value.SetLevel(value.LevelIndex() + 1);
    if (UpgradableValueData* saved = GetUpgradableValueData(value.ValueName)) {
        saved->Level = value.LevelIndex();
    } else {
        engine::Log::Warning("upgradeable values: no game record; the new level of \"" + value.ValueName +
                             "\" is not saved");
    }
    IInGameMessages::Show(UpgradedText + std::to_string(value.LevelIndex()), engine::Color::Green(), 10);
}

UpgradableValueData* UpgradeableValuesController::GetUpgradableValueData(const std::string& valueName) {
    GameData* record = Record();
    if (record == nullptr) {
        return nullptr;
    }
    std::vector<UpgradableValueData>& saved = record->UpgradableValues;
    const auto found = std::ranges::find(saved, valueName, &UpgradableValueData::ValueName);
    if (found != saved.end()) {
        return &*found;
    }
    // The returned pointer aims into the saved vector and holds only until that list next grows,
    // so use it at once and don't keep it.
    saved.push_back(UpgradableValueData{valueName, 0});
    return &saved.back();
}

} // namespace game
