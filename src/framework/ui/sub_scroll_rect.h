#pragma once

#include "engine/ui/scroll_rect.h"

namespace Quillon::UI {

// A scroll view inside another that hands on the drags it cannot use: a drag that starts mainly
// across its own scrolling (sideways on a vertical list) goes, from start to end, to the drag
// handlers of every ancestor instead, so a list nested in a pager still turns the pages.
class SubScrollRect : public engine::ScrollRect {
public:
    // The ancestors hear of a possible drag first, then the view itself.
    void OnInitializePotentialDrag(engine::PointerEventData& eventData) override;
    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;

private:
    // Whether the drag under way belongs to the ancestors.
    bool routeToParent = false;
};

} // namespace Quillon::UI
