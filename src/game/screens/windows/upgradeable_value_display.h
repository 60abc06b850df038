#pragma once

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/progression/upgradeable_value.h"

namespace game {

// One row of the upgrades window, laid out in the scene for one upgradeable value: its value with
// the next level's gain, its level and price, a buy button below the top level, a top-level mark at
// it, lock and unlock looks, and a highlight while a mission points at it. A Button on the buy
// button's object buys when clicked.
class UpgradeableValueDisplay : public engine::Behaviour {
public:
    // Set in the scene: design data that outlives the row.
    UpgradeableValue* upgradeableValue = nullptr;
    engine::Ref<engine::Text> valueText;
    engine::Ref<engine::Text> itemCountText;
    engine::Ref<engine::Text> levelText;
    engine::Ref<engine::Image> itemIcon;
    engine::Ref<engine::GameObject> upgradeButton;
    engine::Ref<engine::GameObject> maxLevel;
    engine::Ref<engine::GameObject> lockObjects;
    engine::Ref<engine::GameObject> unlockObjects;
    engine::Ref<engine::GameObject> missionBackground;

    [[nodiscard]] UpgradeableValue* GetUpgradeableValue() const { return upgradeableValue; }
    // The value's lock as of the last UpdateUI.
    [[nodiscard]] bool IsLock() const { return isLock; }
    [[nodiscard]] bool IsMissionTarget() const { return isMissionTarget; }
    // Shows or hides the mission highlight with it.
    void SetIsMissionTarget(bool value);

    // Brings the row's looks and texts up to the value. A row with no value shows nothing new.
    void UpdateUI();
    // Buys the next level through the upgradeable-values controller (which may refuse for want of
    // items), then refreshes this row.
    void Upgrade();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    bool isLock = false;
    bool isMissionTarget = false;
    engine::Ref<engine::Button> listenedButton;
    engine::Event<>::ListenerId clickListener = 0;
};

} // namespace game
