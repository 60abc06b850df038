/*
 * Opens and closes the upgrades window's panel, looking it up afresh on each call, so that without
 * a window or its panel entering and leaving simply do nothing.
 */
#include "game/buildings/town_hall_building.h"

#include "framework/ui/ui_panel.h"
#include "game/screens/windows/upgrades_window.h"

namespace game {

namespace {

Quillon::UI::UIPanel* UpgradesPanel() {
    const UpgradesWindow* window = UpgradesWindow::Instance();
    return window != nullptr ? window->Panel() : nullptr;
}

} // namespace

void TownHallBuilding::OnEnter() {
    if (Quillon::UI::UIPanel* panel = UpgradesPanel()) {
        panel->Open(0.0f);
    }
}

void TownHallBuilding::OnExit() {
    if (Quillon::UI::UIPanel* panel = UpgradesPanel()) {
        panel->Close(0.0f);
    }
}

} // namespace game
