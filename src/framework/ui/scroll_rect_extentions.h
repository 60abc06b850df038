#pragma once

#include "engine/core/routine.h"
#include "engine/math/vector.h"

namespace engine {
class RectTransform;
class ScrollRect;
} // namespace engine

// Scrolling a view so that a point or child of its content sits in the middle of the viewport, at
// once or eased. Positions are the view's normalized positions; an axis that does not scroll, or
// whose content fits, keeps its current value.
namespace Quillon::UI::ScrollRectExtentions {

// The position that centres `focusPoint`, given in content units from the content's lower-left corner.
[[nodiscard]] engine::Vector2 CalculateFocusedScrollPosition(const engine::ScrollRect& scrollView,
                                                             const engine::Vector2& focusPoint);
// The position that centres the item, which lies inside the content.
[[nodiscard]] engine::Vector2 CalculateFocusedScrollPosition(const engine::ScrollRect& scrollView,
                                                             const engine::RectTransform& item);
void FocusAtPoint(engine::ScrollRect& scrollView, const engine::Vector2& focusPoint);
void FocusOnItem(engine::ScrollRect& scrollView, const engine::RectTransform& item);

// Routines to start on a behaviour or await. They ease out from the current position and arrive
// exactly on the target after 1 ÷ speed seconds of unscaled time; they end early if the view (or the
// item) is destroyed. The focusing ones work out their target when they start.
[[nodiscard]] engine::Routine LerpToScrollPositionRoutine(engine::ScrollRect& scrollView,
                                                          const engine::Vector2& targetNormalizedPos, float speed);
[[nodiscard]] engine::Routine FocusAtPointRoutine(engine::ScrollRect& scrollView, const engine::Vector2& focusPoint,
                                                  float speed);
[[nodiscard]] engine::Routine FocusOnItemRoutine(engine::ScrollRect& scrollView, engine::RectTransform& item,
                                                 float speed);

} // namespace Quillon::UI::ScrollRectExtentions
