/*
 * Scales the items listed by a ScrollRectSnap according to how far their centres are from the
 * viewport's centre. LateUpdate recomputes each scale from the current positions, so no state is
 * carried between frames except the stored ref to the snap. OnDisable sets the same items back to
 * 1.
 */
#include "framework/ui/scroll_rect_snap_scale_effect.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"
#include "framework/ui/scroll_rect_snap.h"
#include "framework/ui/snap_scroll_geometry.h"

namespace Quillon::UI {

namespace {

// Distances are measured per this many world units.
constexpr float kDistanceUnit = 1000.0f;

void SetFlatScale(engine::Transform& transform, float scale) {
    const engine::Vector3 current = transform.LocalScale();
    transform.SetLocalScale({scale, scale, current.z});
}

} // namespace

void ScrollRectSnapScaleEffect::SetMinScale(float value) { minScale = std::max(value, 0.0f); }

void ScrollRectSnapScaleEffect::SetScaleFactor(float value) { scaleFactor = std::max(value, 0.0f); }

UI::ScrollRectSnap* ScrollRectSnapScaleEffect::ScrollRectSnap() {
    // The search is repeated whenever the ref is empty, so a snap that was missing earlier can
    // still be found.
    if (!scrollRectSnap) {
        if (UI::ScrollRectSnap* found = GetGameObject().GetComponentInParent<UI::ScrollRectSnap>()) {
            scrollRectSnap = found->SelfRef<UI::ScrollRectSnap>();
        }
    }
    return scrollRectSnap.Get();
}

void ScrollRectSnapScaleEffect::LateUpdate() {
    const UI::ScrollRectSnap* snap = ScrollRectSnap();
    // IsReady also guarantees that the viewport ref dereferenced below is set.
    if (snap == nullptr || !snap->IsReady()) {
        return;
    }
    const engine::Vector2 centre(WorldCentre(*snap->Viewport()));
    for (const engine::Ref<engine::RectTransform>& item : snap->Items()) {
        if (engine::RectTransform* rect = item.Get()) {
            // Both centres are reduced to x and y, so a difference in depth does not shrink an
            // item.
            const float distance = glm::distance(engine::Vector2(WorldCentre(*rect)), centre);
            // With a factor of 1, a distance of 300 gives 0.7; a distance of 800 gives 0.2, which
            // the default minimum raises to 0.5.
            const float scale = 1.0f - distance * scaleFactor / kDistanceUnit;
            // A minimum above 1 wins, rather than leaving the clamp without a range.
            SetFlatScale(rect->GetTransform(), std::max(std::min(scale, 1.0f), minScale));
        }
    }
}

void ScrollRectSnapScaleEffect::OnDisable() {
    if (const UI::ScrollRectSnap* snap = ScrollRectSnap()) {
        for (const engine::Ref<engine::RectTransform>& item : snap->Items()) {
            if (engine::RectTransform* rect = item.Get()) {
                SetFlatScale(rect->GetTransform(), 1.0f);
            }
        }
    }
}

} // namespace Quillon::UI
