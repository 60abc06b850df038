#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "framework/ui/ui_panel.h"
#include "game/screens/windows/upgradeable_value_display.h"

namespace game {

// The upgrades window at the town hall: the rows laid out below it in the scene, of which each opening
// shows those of the current island (and those of every island), unlocked first, each group in scene
// order. Rows are never made or destroyed, only shown, hidden, refreshed and reordered among their
// siblings. Escape or the back button closes it.
class UpgradesWindow : public engine::Behaviour {
public:
    // The live window, or null.
    [[nodiscard]] static UpgradesWindow* Instance() { return instance.Get(); }

    [[nodiscard]] Quillon::UI::UIPanel* Panel() const { return panel.Get(); }
    // Every row below the window when it was created (rows must be active then), in scene order.
    [[nodiscard]] const std::vector<engine::Ref<UpgradeableValueDisplay>>& Displays() const { return displays; }
    // The rows shown for the current island, in display order.
    [[nodiscard]] const std::vector<engine::Ref<UpgradeableValueDisplay>>& CurrentDisplays() const {
        return currentDisplays;
    }
    // The row of that value, or null: missions mark their target with it.
    [[nodiscard]] UpgradeableValueDisplay* FindDisplay(const UpgradeableValue& value) const;

    // What an opening does: picks, refreshes and orders the rows.
    void UpdateDisplays();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OrderDisplays();

    static inline engine::Ref<UpgradesWindow> instance;

    engine::Ref<Quillon::UI::UIPanel> panel;
    std::vector<engine::Ref<UpgradeableValueDisplay>> displays;
    std::vector<engine::Ref<UpgradeableValueDisplay>> currentDisplays;
    engine::Event<>::ListenerId openingListener = 0;
};

} // namespace game
