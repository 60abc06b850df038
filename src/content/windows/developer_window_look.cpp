/*
 * Builds the developer window: a scrolling grid for the add buttons above two action buttons. The
 * grid's buttons come from a template that the window component holds, while the two actions are
 * wired here, each as a click listener that reaches the window through a reference. The window
 * component must therefore exist before the actions are added.
 */
#include "content/windows/developer_window_look.h"

#include <functional>
#include <string>

#include "content/hud_elements.h"
#include "content/windows/window_controls.h"
#include "content/windows/window_frame.h"
#include "content/windows/window_style.h"
#include "game/screens/windows/developer_window.h"
#include "engine/core/template.h"
#include "game/screens/windows/add_item_button_display.h"

namespace content {

namespace {

using Style = WindowStyle;

// The cells are square.
constexpr float CellHeight = Style::CellWidth;
constexpr float CellIconSize = 110.0f;
// Two buttons and one gap fill a row exactly: were the row 900 wide and the gap 20, each button
// would be 440 wide and the second would start at 460.
constexpr float ActionWidth = (Style::RowWidth - Style::CellSpacing) * 0.5f;

void BuildAddItemButton(engine::GameObject& root) {
    root.AddComponent<engine::RectTransform>().SetSizeDelta({Style::CellWidth, CellHeight});
    // Rounder than the rows, as a button is.
    MakeButton(root, Style::RowRadius * 1.5f, Style::RowBack);
    auto& display = root.AddComponent<game::AddItemButtonDisplay>();
    display.itemIcon =
        AddPicture(root, "Icon",
                   {{0.5f, 1.0f}, {0.5f, 1.0f}, {CellIconSize, CellIconSize}, {0.5f, 1.0f}, {0.0f, -20.0f}}, "",
                   engine::Color::White())
            .SelfRef<engine::Image>();
    // The text is made from the display's own constant, so the number shown follows a change of
    // that constant.
    AddLabel(root, "Label", {{0.0f, 0.0f}, {1.0f, 0.0f}, {0.0f, 64.0f}, {0.5f, 0.0f}, {0.0f, 12.0f}},
             {Style::NameFont, Style::Accept})
        .SetText("+" + std::to_string(game::AddItemButtonDisplay::AddedCount));
}

// A wide button along the bottom of the body, `column` 0 on the left and 1 on the right.
void AddAction(engine::GameObject& body, const std::string& name, const std::string& word, int column,
               std::function<void(game::DeveloperWindow&)> action, game::DeveloperWindow& window) {
    const float x = column == 0 ? 0.0f : ActionWidth + Style::CellSpacing;
    engine::Button& button = AddTextButton(
        body, name, {{0.0f, 0.0f}, {0.0f, 0.0f}, {ActionWidth, Style::ButtonHeight}, {0.0f, 0.0f}, {x, 0.0f}},
        column == 0 ? Style::Refuse : Style::Accept, word);
    // The listener holds a reference instead of a pointer, because the button may still be clicked
    // when the window component is gone; the click then does nothing. The action is moved in,
    // since the listener outlives this call.
    button.onClick.AddListener([window = window.SelfRef<game::DeveloperWindow>(), action = std::move(action)] {
        if (game::DeveloperWindow* live = window.Get()) {
            action(*live);
        }
    });
}

} // namespace

Quillon::UI::UIPanel& BuildDeveloperWindow(engine::GameObject& canvas, const game::ItemList& items) {
    WindowFrame frame = BuildWindowFrame(canvas, "Developer Window", "Developer");
    // The area stretches over the body but is shorter by a button's height and the padding. With
    // its pivot at the top edge, all of that shortening falls at the bottom, where the action
    // buttons stand, so the list never scrolls behind them.
    engine::GameObject& cells =
        AddElement(frame.body, "Items",
                   {{0.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, -(Style::ButtonHeight + Style::Padding)}, {0.5f, 1.0f}})
            .GetGameObject();
    ScrollList list = AddScrollList(cells, "Add Buttons");
    auto& window = frame.root.AddComponent<game::DeveloperWindow>();
    window.itemList = &items;
    window.addItemButtonTemplate = {"Add Item Button", BuildAddItemButton};
    window.addItemGrid = ArrangeCells(list.content, CellHeight).SelfRef<engine::GridLayoutGroup>();
    AddAction(
        frame.body, "Clear Bag Button", "Clear Bag", 0, [](game::DeveloperWindow& live) { live.BagClear(); }, window);
    AddAction(
        frame.body, "Complete Factories Button", "Finish Factories", 1,
        [](game::DeveloperWindow& live) { live.CompleteFactories(); }, window);
    return frame.panel;
}

} // namespace content
