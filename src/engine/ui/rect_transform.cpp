/*
 * Computes a rectangle from its parent's rectangle and its own shape, and stores no result except
 * the Transform's local position. Shape setters edit a copy and pass it to Reshape, which compares
 * the rectangle before and after. A difference runs down the tree through OnRectChanged and
 * FollowParent, each child keeping its anchored position. Size changes are then told to listeners
 * on the object itself and, for the element that was reshaped, on its parent.
 */
#include "engine/ui/rect_transform.h"

#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"

namespace engine {

namespace {

[[nodiscard]] Vector2 SizeOf(const Rect& rect) { return {rect.width, rect.height}; }

// Calls one listener method on each component that implements RectChangeListener, passing over
// those already destroyed.
void NotifyListeners(const GameObject& object, void (RectChangeListener::*call)()) {
    for (const auto& component : object.Components()) {
        if (auto* listener = dynamic_cast<RectChangeListener*>(component.get());
            listener != nullptr && !component->IsDestroyed()) {
            (listener->*call)();
        }
    }
}

} // namespace

RectTransform& RectTransform::Require(GameObject& object) {
    if (auto* existing = object.GetComponent<RectTransform>()) {
        return *existing;
    }
    return object.AddComponent<RectTransform>();
}

void RectTransform::SetAnchorMin(const Vector2& value) {
    Shape next = shape;
    next.anchorMin = value;
    Reshape(next);
}

void RectTransform::SetAnchorMax(const Vector2& value) {
    Shape next = shape;
    next.anchorMax = value;
    Reshape(next);
}

void RectTransform::SetAnchors(const Vector2& min, const Vector2& max) {
    Shape next = shape;
    next.anchorMin = min;
    next.anchorMax = max;
    Reshape(next);
}

void RectTransform::SetPivot(const Vector2& value) {
    Shape next = shape;
    next.pivot = value;
    Reshape(next);
}

void RectTransform::SetSizeDelta(const Vector2& value) {
    Shape next = shape;
    next.sizeDelta = value;
    Reshape(next);
}

Vector2 RectTransform::AnchoredPosition() const { return AnchoredPositionIn(ParentRect()); }

void RectTransform::SetAnchoredPosition(const Vector2& value) { PlaceAt(value, ParentRect()); }

Vector2 RectTransform::OffsetMin() const { return AnchoredPosition() - shape.sizeDelta * shape.pivot; }

void RectTransform::SetOffsetMin(const Vector2& value) {
    // The upper corner stays where it is.
    Shape next = shape;
    // OffsetMax still reads the old shape here. With corners at (0, 0) and (100, 50), pivot 0.5
    // and value (20, 10), sizeDelta becomes (80, 40) and the anchored position (60, 30), so the
    // upper corner stays at (100, 50).
    next.sizeDelta = OffsetMax() - value;
    Reshape(next, value + next.sizeDelta * next.pivot);
}

Vector2 RectTransform::OffsetMax() const {
    return AnchoredPosition() + shape.sizeDelta * (Vector2(1.0f) - shape.pivot);
}

void RectTransform::SetOffsetMax(const Vector2& value) {
    // The lower corner stays where it is.
    const Vector2 offsetMin = OffsetMin();
    Shape next = shape;
    next.sizeDelta = value - offsetMin;
    Reshape(next, offsetMin + next.sizeDelta * next.pivot);
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const int i = static_cast<int>(axis);
    const Vector2 parentSize = SizeOf(ParentRect());
    Shape next = shape;
    // Takes off what the anchors already stretch. In a parent 400 wide with anchors 0.25 and 0.75,
    // a size of 300 gives a sizeDelta of 300 - 200 = 100; with anchors 0 and 1 it gives -100.
    next.sizeDelta[i] = size - parentSize[i] * (shape.anchorMax[i] - shape.anchorMin[i]);
    Reshape(next);
}

Rect RectTransform::GetRect() const { return RectIn(ParentRect()); }

Vector2 RectTransform::Size() const { return SizeOf(GetRect()); }

void RectTransform::GetLocalCorners(std::array<Vector3, 4>& corners) const {
    const Rect rect = GetRect();
    corners[0] = {rect.x, rect.y, 0.0f};
    corners[1] = {rect.x, rect.y + rect.height, 0.0f};
    corners[2] = {rect.x + rect.width, rect.y + rect.height, 0.0f};
    corners[3] = {rect.x + rect.width, rect.y, 0.0f};
}

void RectTransform::GetWorldCorners(std::array<Vector3, 4>& corners) const {
    GetLocalCorners(corners);
    const Transform& transform = GetTransform();
    for (Vector3& corner : corners) {
        corner = transform.TransformPoint(corner);
    }
}

RectTransform* RectTransform::ParentRectTransform() const {
    const Transform* parent = GetTransform().Parent();
    return parent != nullptr ? parent->GetGameObject().GetComponent<RectTransform>() : nullptr;
}

void RectTransform::OnEnable() {
    Canvas::NoteContentChange(GetGameObject(), CanvasChange::Layout);
    NotifyParentListeners();
}

void RectTransform::OnDisable() {
    Canvas::NoteContentChange(GetGameObject(), CanvasChange::Layout);
    NotifyParentListeners();
}

void RectTransform::OnDestroy() { Canvas::NoteContentChange(GetGameObject(), CanvasChange::Layout); }

// Walks up the parents, since no rectangle is cached. With an empty parent rectangle the anchors
// add nothing, and the size is sizeDelta alone.
Rect RectTransform::ParentRect() const {
    const RectTransform* parent = ParentRectTransform();
    return parent != nullptr ? parent->GetRect() : Rect{};
}

Rect RectTransform::RectIn(const Rect& parentRect) const {
    // For a parent 200 wide, anchors 0.25 and 0.75 and a sizeDelta of 20, the width is 200 × 0.5 +
    // 20 = 120; a pivot of 0.5 then puts the left edge at -60.
    const Vector2 size = SizeOf(parentRect) * (shape.anchorMax - shape.anchorMin) + shape.sizeDelta;
    const Vector2 min = -shape.pivot * size;
    return {min.x, min.y, size.x, size.y};
}

Vector2 RectTransform::AnchorReference(const Rect& parentRect) const {
    // With anchors apart, the reference lies between them at the pivot's fraction. Anchors 0 and 1
    // with pivot 0.25, in a parent running from -100 to 100, give -100 + 200 × 0.25 = -50.
    const Vector2 anchor = shape.anchorMin + (shape.anchorMax - shape.anchorMin) * shape.pivot;
    return parentRect.Min() + SizeOf(parentRect) * anchor;
}

Vector2 RectTransform::AnchoredPositionIn(const Rect& parentRect) const {
    const Vector3& local = GetTransform().LocalPosition();
    return Vector2(local.x, local.y) - AnchorReference(parentRect);
}

void RectTransform::PlaceAt(const Vector2& anchored, const Rect& parentRect) {
    Transform& transform = GetTransform();
    const Vector2 local = anchored + AnchorReference(parentRect);
    // Anchoring works in x and y only, so the depth set on the Transform is kept.
    transform.SetLocalPosition({local.x, local.y, transform.LocalPosition().z});
}

// The anchored position is worked out before the shape changes. Read afterwards, it would be
// measured from the new anchors and pivot and the element would not move with them.
void RectTransform::Reshape(const Shape& next) { Reshape(next, AnchoredPosition()); }

void RectTransform::Reshape(const Shape& next, const Vector2& anchored) {
    const Rect parentRect = ParentRect();
    const Rect before = RectIn(parentRect);
    if (next != shape) {
        shape = next;
        Canvas::NoteContentChange(GetGameObject(), CanvasChange::Layout);
    }
    PlaceAt(anchored, parentRect);
    const Rect after = RectIn(parentRect);
    // Rectangles are in the element's own space, so a plain move leaves both equal and goes no
    // further; children follow through the transform chain.
    if (after != before) {
        OnRectChanged(before, after);
        // A new pivot shifts the rectangle without resizing it: the children must be moved, but
        // the parent's listeners have nothing to hear.
        if (SizeOf(after) != SizeOf(before)) {
            NotifyParentListeners();
        }
    }
}

// Does not tell the parent's listeners, because the change came from the parent, whose own size
// change is reported by OnRectChanged.
void RectTransform::FollowParent(const Rect& parentBefore, const Rect& parentAfter) {
    // Must be read against the old parent rectangle, before PlaceAt overwrites the local position.
    // If a centred parent grows from 200 to 300 wide, a child 10 from its left edge goes from
    // local x -90 to -140 and is still 10 from the edge.
    const Vector2 anchored = AnchoredPositionIn(parentBefore);
    const Rect before = RectIn(parentBefore);
    PlaceAt(anchored, parentAfter);
    const Rect after = RectIn(parentAfter);
    if (after != before) {
        OnRectChanged(before, after);
    }
}

void RectTransform::OnRectChanged(const Rect& before, const Rect& after) {
    for (Transform* child : GetTransform().Children()) {
        if (auto* childRect = child->GetGameObject().GetComponent<RectTransform>()) {
            childRect->FollowParent(before, after);
        }
    }
    // Comes after the loop, so that listeners find the children already moved to fit the new
    // rectangle.
    if (SizeOf(after) != SizeOf(before)) {
        NotifyOwnListeners();
    }
}

void RectTransform::NotifyOwnListeners() {
    NotifyListeners(GetGameObject(), &RectChangeListener::OnRectTransformDimensionsChange);
}

void RectTransform::NotifyParentListeners() {
    if (const Transform* parent = GetTransform().Parent()) {
        NotifyListeners(parent->GetGameObject(), &RectChangeListener::OnChildRectTransformChanged);
    }
}

} // namespace engine
