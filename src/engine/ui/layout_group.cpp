/*
 * Runs the layout pass shared by the groups: changes mark the group with the rebuilder, and
 * Rebuild collects the children, optionally fits the group's own size, then has the subclass
 * arrange them. Subclasses supply ContentSize and Arrange, and position through AlignedOffset and
 * PlaceChild, whose offsets run from the top-left of the padded rectangle.
 */
#include "engine/ui/layout_group.h"

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/ui/layout_rebuilder.h"

namespace engine {

namespace {

LayoutRebuilder& Rebuilder() { return Runtime::Current().Service<LayoutRebuilder>(); }

} // namespace

void LayoutGroup::SetPadding(const RectOffset& value) {
    padding = value;
    SetDirty();
}

void LayoutGroup::SetChildAlignment(TextAnchor value) {
    childAlignment = value;
    SetDirty();
}

void LayoutGroup::SetFitToContent(bool width, bool height) {
    fitWidth = width;
    fitHeight = height;
    SetDirty();
}

void LayoutGroup::SetDirty() {
    // Changes the layout makes to itself and its children ask for nothing more.
    if (IsActiveAndEnabled() && !layingOut) {
        Rebuilder().MarkForRebuild(*this);
    }
}

void LayoutGroup::Rebuild() {
    // Withdrawn before the active check, so a direct call also settles a pending request.
    Rebuilder().Cancel(*this);
    if (!IsActiveAndEnabled()) {
        return;
    }
    // Resizing the group or its children can call back into SetDirty; while this is set, those
    // calls request no further rebuild.
    layingOut = true;
    CollectChildren();
    RectTransform& rect = RectTransform::Require(GetGameObject());
    if (fitWidth || fitHeight) {
        const Vector2 needed = ContentSize(children, Padded(rect.GetRect()));
        if (fitWidth) {
            rect.SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, needed.x + padding.left + padding.right);
        }
        if (fitHeight) {
            rect.SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, needed.y + padding.top + padding.bottom);
        }
    }
    // The rectangle is read again because fitting may just have resized it.
    Arrange(children, Padded(rect.GetRect()));
    layingOut = false;
}

void LayoutGroup::Awake() { RectTransform::Require(GetGameObject()); }

void LayoutGroup::OnEnable() { SetDirty(); }

void LayoutGroup::OnDisable() { Rebuilder().Cancel(*this); }

void LayoutGroup::OnTransformChildrenChanged() { SetDirty(); }

void LayoutGroup::OnRectTransformDimensionsChange() { SetDirty(); }

void LayoutGroup::OnChildRectTransformChanged() { SetDirty(); }

Vector2 LayoutGroup::AlignedOffset(const Vector2& blockSize, const Rect& inner) const {
    // Free space times the alignment fraction: 100 spare at 0.5 gives 50. A block larger than the
    // rectangle gives a negative offset and overflows according to the alignment.
    return {(inner.width - blockSize.x) * HorizontalFraction(childAlignment),
            (inner.height - blockSize.y) * FractionFromTop(childAlignment)};
}

void LayoutGroup::PlaceChild(RectTransform& child, const Vector2& offset, const Vector2& size, const Rect& inner) {
    child.SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, size.x);
    child.SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, size.y);
    const Vector2 pivot = child.Pivot();
    const float left = inner.x + offset.x;
    // Converts an offset measured down from the top into a y-up bottom edge: height 200, offset 10
    // and size 50 give 140 above inner.y. A pivot of 0.5 then puts the position at 165.
    const float bottom = inner.y + inner.height - offset.y - size.y;
    Transform& transform = child.GetTransform();
    transform.SetLocalPosition({left + pivot.x * size.x, bottom + pivot.y * size.y, transform.LocalPosition().z});
}

Rect LayoutGroup::Padded(const Rect& outer) const {
    return {outer.x + padding.left, outer.y + padding.bottom, outer.width - padding.left - padding.right,
            outer.height - padding.top - padding.bottom};
}

void LayoutGroup::CollectChildren() {
    children.clear();
    for (Transform* child : GetTransform().Children()) {
        GameObject& object = child->GetGameObject();
        // Children switched off themselves, or without a RectTransform, take no place and leave no
        // gap.
        if (object.ActiveSelf()) {
            if (auto* rect = object.GetComponent<RectTransform>()) {
                children.push_back(rect);
            }
        }
    }
}

} // namespace engine
