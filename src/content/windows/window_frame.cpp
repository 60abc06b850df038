/*
 * Lays out what windows have in common: a root with its animation and panel, a back, a title, a
 * close button and an empty body. A window's builder calls BuildWindowFrame first, fills the body
 * and adds its own component to the root. For content longer than the body, AddScrollList makes a
 * masked scroll view, and its content then goes to either StackRows or ArrangeCells, which gives
 * it its layout and its height.
 */
#include "content/windows/window_frame.h"

#include "content/hud_elements.h"
#include "content/windows/window_animation.h"
#include "content/windows/window_controls.h"
#include "content/windows/window_style.h"
#include "engine/animation/animator.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/vertical_layout_group.h"

namespace content {

namespace {

using Style = WindowStyle;

// The whole room: stretched between the two bands, so that a taller phone gives the rows more room.
ElementPlace WindowPlace(float height) {
    // A height of zero or less asks for the stretched form. With bands of, say, 100 below and 300
    // above, the size is 400 less than the canvas and the middle moves down 100, which puts the
    // edges exactly on the bands.
    if (height <= 0.0f) {
        const engine::Vector2 size{Style::Width, -(Style::Bottom + Style::Top)};
        return {{0.5f, 0.0f}, {0.5f, 1.0f}, size, {0.5f, 0.5f}, {0.0f, (Style::Bottom - Style::Top) * 0.5f}};
    }
    // A fixed height hangs from the same upper band, so both forms start at the same level.
    return {{0.5f, 1.0f}, {0.5f, 1.0f}, {Style::Width, height}, {0.5f, 1.0f}, {0.0f, -Style::Top}};
}

} // namespace

WindowFrame BuildWindowFrame(engine::GameObject& canvas, const std::string& name, const std::string& title,
                             float height) {
    engine::GameObject& root = AddElement(canvas, name, WindowPlace(height)).GetGameObject();
    // The animation looks for this group on the animator's own object, so the two must stay
    // together on the root.
    root.AddComponent<engine::CanvasGroup>();
    root.AddComponent<engine::Animator>(WindowAnimation());
    auto& panel = root.AddComponent<Quillon::UI::UIPanel>();
    // These names must be triggers of the controller given to the animator above.
    panel.SetOpenAnimationName(WindowOpenTrigger);
    panel.SetCloseAnimationName(WindowCloseTrigger);

    AddRoundedBox(root, "Back", FillParent, Style::Radius, Style::Back, true);
    AddLabel(root, "Title", {{0.0f, 1.0f}, {1.0f, 1.0f}, {-2.0f * Style::CloseSize, Style::TitleHeight}, {0.5f, 1.0f}},
             {Style::TitleFont, engine::Color::White(), engine::TextAnchor::MiddleCenter})
        .SetText(title);
    // Centres the button in the title's strip: a strip of 120 and a button of 80 give an inset of
    // 20, and 26 from the right edge.
    const float closeInset = (Style::TitleHeight - Style::CloseSize) * 0.5f;
    const engine::Vector2 corner{1.0f, 1.0f};
    const ElementPlace closePlace{corner, corner, {Style::CloseSize, Style::CloseSize}, corner,
                                  {-closeInset - 6.0f, -closeInset}};
    engine::Button& close = AddIconButton(root, "Close Button", closePlace, Style::Refuse, "cross");
    // Holds a reference that is looked up at each click, so a click after the panel is gone does
    // nothing.
    close.onClick.AddListener([panel = panel.SelfRef<Quillon::UI::UIPanel>()] {
        if (Quillon::UI::UIPanel* live = panel.Get()) {
            live->Close(0.0f);
        }
    });

    // With the upward shift below, this leaves one padding at the left, right and bottom, and
    // starts the body right under the title's strip.
    const engine::Vector2 inside{-2.0f * Style::Padding, -(Style::TitleHeight + Style::Padding)};
    engine::GameObject& body =
        AddElement(root, "Body", {{0.0f, 0.0f}, {1.0f, 1.0f}, inside, {0.5f, 0.0f}, {0.0f, Style::Padding}})
            .GetGameObject();
    return {root, panel, body};
}

ScrollList AddScrollList(engine::GameObject& parent, const std::string& name) {
    engine::GameObject& view = AddElement(parent, name, FillParent).GetGameObject();
    engine::RectTransform& viewport = AddElement(view, "Viewport", FillParent);
    viewport.GetGameObject().AddComponent<engine::RectMask>();
    // Clear, but it takes the finger, so that a drag between rows scrolls too.
    viewport.GetGameObject().AddComponent<engine::Image>().SetColor(engine::Color::Clear());
    // Starts with no height, pinned to the viewport's top so that it grows downwards once a layout
    // is added.
    engine::RectTransform& content =
        AddElement(viewport.GetGameObject(), "Content", {{0.0f, 1.0f}, {1.0f, 1.0f}, {0.0f, 0.0f}, {0.5f, 1.0f}});
    auto& scroll = view.AddComponent<engine::ScrollRect>();
    scroll.SetHorizontal(false);
    scroll.SetVertical(true);
    scroll.SetViewport(viewport.SelfRef<engine::RectTransform>());
    scroll.SetContent(content.SelfRef<engine::RectTransform>());
    return {scroll, content};
}

void StackRows(engine::RectTransform& content) {
    auto& rows = content.GetGameObject().AddComponent<engine::VerticalLayoutGroup>();
    rows.SetSpacing(Style::RowSpacing);
    rows.SetChildAlignment(engine::TextAnchor::UpperCenter);
    // Rows take their width from the layout but keep their own height, so each must be made with
    // one.
    rows.SetChildControlSize(true, false);
    rows.SetFitToContent(false, true);
}

engine::GridLayoutGroup& ArrangeCells(engine::RectTransform& content, float cellHeight) {
    auto& cells = content.GetGameObject().AddComponent<engine::GridLayoutGroup>();
    cells.SetCellSize({Style::CellWidth, cellHeight});
    cells.SetSpacing({Style::CellSpacing, Style::CellSpacing});
    cells.SetConstraint(engine::GridLayoutGroup::Constraint::FixedColumnCount, Style::GridColumns);
    // The height follows the number of lines: with three columns, seven cells would need three.
    cells.SetFitToContent(false, true);
    return cells;
}

} // namespace content
