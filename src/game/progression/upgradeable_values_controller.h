#pragma once

#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "game/data/upgradable_value_data.h"
#include "game/data/game_data_load_listener.h"
#include "game/progression/upgradeable_value.h"

namespace game {

// Applies the saved levels of the upgradeable values after every load and carries out purchases,
// paid from the player's bag. Every purchase writes its level into the record at once; the record
// reaches storage at the owner's save moments.
class UpgradeableValuesController : public engine::Behaviour {
public:
    static constexpr const char* InsufficientResourcesText = "insufficient resources!";
    static constexpr const char* UpgradedText = "Upgraded to level ";

    // The live controller, or null.
    [[nodiscard]] static UpgradeableValuesController* Instance() { return instance.Get(); }

    // Set in the scene: played on every purchase, before the price is taken.
    engine::Ref<engine::AudioSource> upgradeSound;
    // Authored: every value whose level is saved. Design data that outlives the controller.
    std::vector<UpgradeableValue*> UpgradeableValues;

    // Each saved level goes to the first value of the same name (clamped to its table); saved names
    // that match no value are skipped, and values with no saved level keep theirs.
    void OnLoadedGameData();

    // Charges the current level's price from the player's bag and raises the value one level. Too few
    // items: a message and no change. At the last level nothing is charged (there is nothing to buy).
    void Upgrade(UpgradeableValue& value);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // The saved level record of that name, appended at level 0 when missing; null with no record owner.
    [[nodiscard]] UpgradableValueData* GetUpgradableValueData(const std::string& valueName);

    static inline engine::Ref<UpgradeableValuesController> instance;

    GameDataLoadListener loadListener;
};

} // namespace game
