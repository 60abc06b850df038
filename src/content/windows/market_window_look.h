#pragma once

#include "engine/core/game_object.h"
#include "framework/ui/ui_panel.h"

namespace content {

// The market's window, "Market Window": a row for each salable kind the bag has held, in a scroll
// view, made from its template ("Sell Row") the first time the kind is met. A row shows the item sold
// and the item paid, each with its count, a slider that picks the share of the stack to sell, and a
// "Sell Button". A sale pops.
// Returns its panel; the window's component stands beside it.
Quillon::UI::UIPanel& BuildMarketWindow(engine::GameObject& canvas);

} // namespace content
