#include "framework/ui/scrollable_menu.h"

#include <cstddef>

#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/scrollbar.h"
#include "framework/ui/scroll_rect_snap.h"
#include "framework/ui/scrollable_menu_button.h"
#include "framework/ui/scrollable_menu_page.h"

namespace Quillon::UI {

namespace {

// The component T on child `index` of `parent`, or null when there is no such child or it has none.
template <typename T>
T* ChildComponent(const engine::Transform& parent, int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= parent.ChildCount()) {
        return nullptr;
    }
    return parent.GetChild(static_cast<std::size_t>(index)).GetGameObject().GetComponent<T>();
}

} // namespace

void ScrollableMenu::Awake() {
    // Paging glides frame by frame, so it wants a steady frame rate.
    engine::Application::SetTargetFrameRate(60);
    // The listeners hold the menu weakly: a menu destroyed before its scroll view leaves them idle.
    const engine::Ref<ScrollableMenu> self = SelfRef<ScrollableMenu>();
    if (engine::ScrollRect* view = scrollRect.Get()) {
        view->onValueChanged.AddListener([self](engine::Vector2 position) {
            if (const ScrollableMenu* menu = self.Get()) {
                if (engine::Scrollbar* bar = menu->buttonsScrollBar.Get()) {
                    bar->SetValue(position.x);
                }
            }
        });
    }
    if (UI::ScrollRectSnap* snap = scrollRectSnap.Get()) {
        snap->OnCenterElement.AddListener([self](int elementIndex) {
            if (ScrollableMenu* menu = self.Get()) {
                menu->OnChangedCenterElement(elementIndex);
            }
        });
    }
}

void ScrollableMenu::OnChangedCenterElement(int elementIndex) {
    UpdateButtonScrollbarSize();
    SelectButton(elementIndex);
    OpenPage(elementIndex);
}

void ScrollableMenu::UpdateButtonScrollbarSize() {
    engine::Scrollbar* bar = buttonsScrollBar.Get();
    const engine::LayoutGroup* row = buttonsLayoutGroup.Get();
    if (bar == nullptr || row == nullptr) {
        return;
    }
    const float others = static_cast<float>(row->GetTransform().ChildCount()) - 1.0f;
    // No share to give with no width at all (a lone button and no flexible width).
    if (flexibleWidth + others > 0.0f) {
        bar->SetSize(flexibleWidth / (flexibleWidth + others));
    }
}

void ScrollableMenu::SelectButton(int elementIndex) {
    const engine::LayoutGroup* row = buttonsLayoutGroup.Get();
    ScrollableMenuButton* button =
        row != nullptr ? ChildComponent<ScrollableMenuButton>(row->GetTransform(), elementIndex) : nullptr;
    if (button == nullptr || currentButton == button) {
        return;
    }
    if (ScrollableMenuButton* former = currentButton.Get()) {
        former->Deselect();
    }
    button->Select();
    currentButton = button->SelfRef<ScrollableMenuButton>();
}

void ScrollableMenu::OpenPage(int elementIndex) {
    const engine::ScrollRect* view = scrollRect.Get();
    const engine::RectTransform* pages = view != nullptr ? view->Content().Get() : nullptr;
    ScrollableMenuPage* page =
        pages != nullptr ? ChildComponent<ScrollableMenuPage>(pages->GetTransform(), elementIndex) : nullptr;
    if (page == nullptr || currentPage == page) {
        return;
    }
    if (ScrollableMenuPage* former = currentPage.Get()) {
        former->OnClose().Invoke();
    }
    currentPage = page->SelfRef<ScrollableMenuPage>();
    page->OnOpen().Invoke();
}

} // namespace Quillon::UI
