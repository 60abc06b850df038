#pragma once

#include <utility>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class LayoutGroup;
class ScrollRect;
class Scrollbar;
} // namespace engine

namespace Quillon::UI {

class ScrollableMenuButton;
class ScrollableMenuPage;
class ScrollRectSnap;

// A paged menu: a snapping scroll view of pages over a row of buttons, page i belonging to button i
// (the same child index). The centred page is open and its button selected; a bar under the buttons
// follows the scroll position. Its parts are wired before it wakes, as a scene sets them.
class ScrollableMenu : public engine::Behaviour {
public:
    [[nodiscard]] const engine::Ref<engine::ScrollRect>& ScrollRect() const { return scrollRect; }
    void SetScrollRect(engine::Ref<engine::ScrollRect> value) { scrollRect = std::move(value); }
    [[nodiscard]] const engine::Ref<UI::ScrollRectSnap>& ScrollRectSnap() const { return scrollRectSnap; }
    void SetScrollRectSnap(engine::Ref<UI::ScrollRectSnap> value) { scrollRectSnap = std::move(value); }
    [[nodiscard]] const engine::Ref<engine::Scrollbar>& ButtonsScrollBar() const { return buttonsScrollBar; }
    void SetButtonsScrollBar(engine::Ref<engine::Scrollbar> value) { buttonsScrollBar = std::move(value); }
    [[nodiscard]] const engine::Ref<engine::LayoutGroup>& ButtonsLayoutGroup() const { return buttonsLayoutGroup; }
    void SetButtonsLayoutGroup(engine::Ref<engine::LayoutGroup> value) { buttonsLayoutGroup = std::move(value); }
    // The bar's handle is this many buttons wide, against one for each other button.
    [[nodiscard]] float FlexibleWidth() const { return flexibleWidth; }
    void SetFlexibleWidth(float value) { flexibleWidth = value; }

    // Selects the button and opens the page at this index, deselecting and closing the former ones.
    void OnChangedCenterElement(int elementIndex);
    void UpdateButtonScrollbarSize();

    // Runs at 60 frames per second and starts listening to the scroll view and its snap.
    void Awake() override;

private:
    void SelectButton(int elementIndex);
    void OpenPage(int elementIndex);

    engine::Ref<engine::ScrollRect> scrollRect;
    engine::Ref<UI::ScrollRectSnap> scrollRectSnap;
    engine::Ref<engine::Scrollbar> buttonsScrollBar;
    engine::Ref<engine::LayoutGroup> buttonsLayoutGroup;
    engine::Ref<ScrollableMenuButton> currentButton;
    engine::Ref<ScrollableMenuPage> currentPage;
    float flexibleWidth = 2.0f;
};

} // namespace Quillon::UI
