#pragma once

#include <span>

#include "engine/core/game_object.h"
#include "framework/ui/ui_panel.h"
#include "game/progression/upgradeable_value.h"

namespace content {

// The town hall's window, "Upgrades Window": a row per value, in the order given, in a scroll view.
// A row is named after its value and shows the value's name, its level and what the next level
// adds, and a "Buy Button" with the price's icon and count (at the top level only the value, with a
// "Max Level" mark over the level); a locked value shows a lock; a mission's target is framed in
// gold with a star. The values are design data that outlive the window. Returns its panel; the
// window's component stands beside it.
Quillon::UI::UIPanel& BuildUpgradesWindow(engine::GameObject& canvas, std::span<game::UpgradeableValue* const> values);

} // namespace content
