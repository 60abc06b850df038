#include "framework/ui/scroll_rect_snap.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/pointer_event_data.h"
#include "engine/ui/rect_transform.h"
#include "framework/ui/snap_scroll_geometry.h"

namespace Quillon::UI {

namespace {

// Children are judged as if the last movement went on this many times further, so that a flick
// lands further in its direction than where the finger let go.
constexpr float kFlickReach = 10.0f;
// In one-step mode, a last movement of more pixels than this steps on; a shorter one settles.
constexpr float kStepMovement = 10.0f;
// At smoot 1 the content closes this × the frame time of its gap each frame: a sixth at 60 frames
// per second.
constexpr float kSettleRate = 10.0f;

} // namespace

void ScrollRectSnap::SetSmoot(float value) { smoot = std::max(value, 0.0f); }

bool ScrollRectSnap::IsReady() const { return viewport && content; }

void ScrollRectSnap::SetCurrentElementIndex(int value) {
    if (!IsReady()) {
        return;
    }
    const int last = std::max(0, static_cast<int>(content->GetTransform().ChildCount()) - 1);
    currentItemIndex = std::clamp(value, 0, last);
}

void ScrollRectSnap::Init() {
    // Children placed by layout groups must be where they will be before anything is centred.
    engine::Runtime::Current().Service<engine::LayoutRebuilder>().RebuildDirtyLayouts();
    UpdateItemList();
}

void ScrollRectSnap::UpdateItemList() {
    if (!IsReady()) {
        return;
    }
    items.clear();
    // A child without a rectangle keeps its place as an empty entry, so indices stay child indices.
    for (const engine::Transform* child : content->GetTransform().Children()) {
        engine::RectTransform* rect = child->GetGameObject().GetComponent<engine::RectTransform>();
        items.push_back(rect != nullptr ? rect->SelfRef<engine::RectTransform>() : nullptr);
    }
    CenterTo(currentItemIndex, false);
}

void ScrollRectSnap::Next() {
    if (static_cast<std::size_t>(currentItemIndex) + 1 < items.size()) {
        CenterTo(currentItemIndex + 1);
    }
}

void ScrollRectSnap::Previous() {
    if (currentItemIndex > 0) {
        CenterTo(currentItemIndex - 1);
    }
}

void ScrollRectSnap::CenterTo() { CenterTo(currentItemIndex, false); }

void ScrollRectSnap::CenterTo(int elementIndex) { CenterTo(elementIndex, true); }

void ScrollRectSnap::CenterTo(int elementIndex, bool isSmoot) {
    SetCurrentElementIndex(elementIndex);
    // The children may have changed since the list was read; only listed ones can be centred.
    if (IsReady() && static_cast<std::size_t>(currentItemIndex) < items.size()) {
        CenterTo(items[static_cast<std::size_t>(currentItemIndex)], isSmoot);
    }
}

void ScrollRectSnap::CenterTo(const engine::Ref<engine::RectTransform>& item, bool isSmoot) {
    const engine::RectTransform* target = item.Get();
    if (!IsReady() || target == nullptr || item == currentElement) {
        return;
    }
    SetCurrentElementIndex(static_cast<int>(target->GetTransform().GetSiblingIndex()));
    currentElement = item;
    targetPos = CalculateContentPos(*target);
    OnCenterElement.Invoke(currentItemIndex);
    // Read again: a listener may have taken the content away.
    if (engine::RectTransform* moved = content.Get(); moved != nullptr && !isSmoot) {
        moved->SetAnchoredPosition(targetPos);
    }
}

engine::Vector2 ScrollRectSnap::CalculateContentPos(const engine::RectTransform& item) const {
    const engine::RectTransform* view = viewport.Get();
    const engine::RectTransform* moved = content.Get();
    if (view == nullptr || moved == nullptr) {
        return engine::Vector2(0.0f);
    }
    const engine::Transform& space = view->GetTransform();
    const engine::Vector3 contentPosition = space.InverseTransformPoint(moved->GetTransform().Position());
    const engine::Vector3 itemCentre = space.InverseTransformPoint(WorldCentre(item));
    return engine::Vector2(contentPosition) - engine::Vector2(itemCentre);
}

void ScrollRectSnap::Start() { Init(); }

void ScrollRectSnap::Update() {
    engine::RectTransform* moved = content.Get();
    const engine::RectTransform* centred = currentElement.Get();
    if (!IsReady() || isDragging || moved == nullptr || centred == nullptr) {
        return;
    }
    targetPos = CalculateContentPos(*centred);
    // Smoot 0 means at once; dividing by it would give infinity, and times a zero frame not a number.
    const float share =
        smoot > 0.0f ? std::clamp(kSettleRate / smoot * engine::Time::UnscaledDeltaTime(), 0.0f, 1.0f) : 1.0f;
    moved->SetAnchoredPosition(glm::mix(moved->AnchoredPosition(), targetPos, share));
}

void ScrollRectSnap::OnBeginDrag(engine::PointerEventData& /*eventData*/) {
    isDragging = true;
    lastMovement = engine::Vector2(0.0f);
}

void ScrollRectSnap::OnDrag(engine::PointerEventData& eventData) {
    lastMovement = eventData.delta;
    engine::RectTransform* moved = content.Get();
    if (!IsReady() || moved == nullptr) {
        return;
    }
    const engine::Vector3 step = direction == Direction::Horizontal ? engine::Vector3(eventData.delta.x, 0.0f, 0.0f)
                                                                    : engine::Vector3(0.0f, eventData.delta.y, 0.0f);
    moved->GetTransform().Translate(step);
}

void ScrollRectSnap::OnEndDrag(engine::PointerEventData& /*eventData*/) {
    if (IsReady()) {
        if (transitionMode == TransitionMode::Free) {
            CenterNearest(lastMovement);
        } else {
            // Content dragged left or up brings the next child in.
            const float along = direction == Direction::Horizontal ? lastMovement.x : -lastMovement.y;
            if (std::abs(along) > kStepMovement) {
                if (along < 0.0f) {
                    Next();
                } else {
                    Previous();
                }
            } else {
                CenterNearest(engine::Vector2(0.0f));
            }
        }
    }
    isDragging = false;
}

void ScrollRectSnap::CenterNearest(const engine::Vector2& movement) {
    const engine::RectTransform* view = viewport.Get();
    if (view == nullptr) {
        return;
    }
    const engine::Vector3 centre = WorldCentre(*view);
    const engine::Vector3 shift(movement * kFlickReach, 0.0f);
    engine::Ref<engine::RectTransform> nearest;
    float nearestDistance = std::numeric_limits<float>::infinity();
    for (const engine::Ref<engine::RectTransform>& item : items) {
        const engine::RectTransform* rect = item.Get();
        if (rect == nullptr) {
            continue;
        }
        const float distance = engine::Distance(centre, WorldCentre(*rect) + shift);
        if (distance <= nearestDistance) {
            nearestDistance = distance;
            nearest = item;
        }
    }
    CenterTo(nearest, true);
}

} // namespace Quillon::UI
