#pragma once

#include "engine/core/game_object.h"
#include "framework/ui/ui_panel.h"

namespace content {

// The bag's window, "Bag Window": a cell for every kind the bag has held, its icon over its count,
// in a grid of four columns that scrolls, each made from its template ("Bag Cell") the first time the
// kind is met.
// Returns its panel; the window's component stands beside it.
Quillon::UI::UIPanel& BuildBagWindow(engine::GameObject& canvas);

} // namespace content
