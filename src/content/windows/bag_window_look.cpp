/*
 * Builds the bag window from the shared window frame, a scrolling list and a cell grid. The window
 * component gets the grid and a template that runs BuildCell for each new cell; BuildCell in turn
 * hands the cell's icon and count to its display component.
 */
#include "content/windows/bag_window_look.h"

#include "content/hud_elements.h"
#include "content/windows/window_controls.h"
#include "content/windows/window_frame.h"
#include "content/windows/window_style.h"
#include "game/screens/windows/bag_window.h"
#include "engine/core/template.h"
#include "game/screens/windows/bag_item_display.h"

namespace content {

namespace {

using Style = WindowStyle;

// Used both for the cell itself and for the grid that arranges the cells, so the two agree.
constexpr float CellHeight = 230.0f;
constexpr float CellIconSize = 120.0f;

void BuildCell(engine::GameObject& cell) {
    cell.AddComponent<engine::RectTransform>().SetSizeDelta({Style::CellWidth, CellHeight});
    auto& display = cell.AddComponent<game::BagItemDisplay>();
    AddRoundedBox(cell, "Back", FillParent, Style::RowRadius, Style::RowBack);
    // The icon hangs 24 below the top edge and is 120 high, so it ends at 144. The count stands 16
    // above the bottom and is 70 high, so it begins at 230 - 86 = 144: the two just meet, and a
    // larger icon needs a taller cell.
    display.ItemIcon =
        AddPicture(cell, "Icon",
                   {{0.5f, 1.0f}, {0.5f, 1.0f}, {CellIconSize, CellIconSize}, {0.5f, 1.0f}, {0.0f, -24.0f}}, "",
                   engine::Color::White())
            .SelfRef<engine::Image>();
    display.ItemCount =
        AddLabel(cell, "Count", {{0.0f, 0.0f}, {1.0f, 0.0f}, {-20.0f, 70.0f}, {0.5f, 0.0f}, {0.0f, 16.0f}},
                 {Style::NameFont, Style::Ink})
            .SelfRef<engine::Text>();
}

} // namespace

Quillon::UI::UIPanel& BuildBagWindow(engine::GameObject& canvas) {
    WindowFrame frame = BuildWindowFrame(canvas, "Bag Window", "Bag");
    ScrollList list = AddScrollList(frame.body, "Cells");
    auto& window = frame.root.AddComponent<game::BagWindow>();
    window.bagItemDisplayTemplate = {"Bag Cell", BuildCell};
    window.grid = ArrangeCells(list.content, CellHeight).SelfRef<engine::GridLayoutGroup>();
    return frame.panel;
}

} // namespace content
