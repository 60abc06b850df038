/*
 * Turns a click into a request to the menu's snap, and the menu's Select and Deselect calls into a
 * title and an animator trigger. A click does not change the button's own look: that follows when
 * the snap reports a new centred element and the menu answers it.
 */
#include "framework/ui/scrollable_menu_button.h"

#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/ui/scroll_rect_snap.h"
#include "framework/ui/scrollable_menu.h"

namespace Quillon::UI {

void ScrollableMenuButton::Select() { Show(true); }

void ScrollableMenuButton::Deselect() { Show(false); }

void ScrollableMenuButton::Awake() {
    if (engine::Animator* found = GetGameObject().GetComponent<engine::Animator>()) {
        animator = found->SelfRef<engine::Animator>();
    }
    if (ScrollableMenu* found = GetGameObject().GetComponentInParent<ScrollableMenu>()) {
        mainMenu = found->SelfRef<ScrollableMenu>();
    }
}

void ScrollableMenuButton::OnPointerClick(engine::PointerEventData& /*eventData*/) {
    if (const ScrollableMenu* menu = mainMenu.Get()) {
        if (UI::ScrollRectSnap* snap = menu->ScrollRectSnap().Get()) {
            // The place among the siblings serves as the page index, so the row must hold its
            // buttons in page order with no other children between them.
            snap->CenterTo(static_cast<int>(GetTransform().GetSiblingIndex()));
        }
    }
}

void ScrollableMenuButton::Show(bool selected) {
    // The label itself, not its object: whatever shares that object stays shown.
    if (engine::Text* title = titleText.Get()) {
        title->SetEnabled(selected);
    }
    if (engine::Animator* playing = animator.Get()) {
        playing->SetTrigger(selected ? "Selected" : "Deselected");
    }
}

} // namespace Quillon::UI
