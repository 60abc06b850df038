#pragma once

#include "engine/core/game_object.h"
#include "framework/ui/ui_panel.h"
#include "game/design/item_list.h"

namespace content {

// The developer window of creative mode, "Developer Window": an "Add Item Button" per item kind
// (made at its first opening) that adds 50 to the bag, in a grid that scrolls, and under it a "Clear
// Bag Button" and a "Complete Factories Button". The item list is design data that outlives it.
// Returns its panel; the window's component stands beside it.
Quillon::UI::UIPanel& BuildDeveloperWindow(engine::GameObject& canvas, const game::ItemList& items);

} // namespace content
