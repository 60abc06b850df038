#pragma once

#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/grid_layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "framework/ui/ui_panel.h"

namespace content {

// What a window's builder fills: its root, which carries the panel (and the window's own component),
// and the body under the title, inside the window's margins.
struct WindowFrame {
    engine::GameObject& root;
    Quillon::UI::UIPanel& panel;
    engine::GameObject& body;
};

// A window on `canvas`: a dark rounded back that keeps presses from what lies under it, the title
// along its top, a "Close Button" in the top-right corner, and the panel that opens and closes it
// with the windows' animation (it starts closed, as every panel does). It fills the room between the
// joystick's band and the item bar, or stands at the top of that room `height` high when given one.
WindowFrame BuildWindowFrame(engine::GameObject& canvas, const std::string& name, const std::string& title,
                             float height = 0.0f);

// A scroll view filling `parent` that scrolls up and down: its rows are the children of the returned
// content, which grows downward from the top to wrap them, and the viewport's mask clips them, to the
// eye and to the finger.
struct ScrollList {
    engine::ScrollRect& scroll;
    engine::RectTransform& content;
};
ScrollList AddScrollList(engine::GameObject& parent, const std::string& name);

// Lays the content's children out as rows of the content's width, top to bottom.
void StackRows(engine::RectTransform& content);
// Lays them out as cells `cellHeight` high in the windows' columns, row by row from the top left.
engine::GridLayoutGroup& ArrangeCells(engine::RectTransform& content, float cellHeight);

} // namespace content
