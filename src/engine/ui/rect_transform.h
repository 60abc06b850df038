#pragma once

#include <array>

#include "engine/core/component.h"
#include "engine/math/rect.h"
#include "engine/math/vector.h"

namespace engine {

class GameObject;

// Components told when their object's rectangle changes size, or when a child rectangle changes
// size or is shown or hidden. Layout groups use it to know when to lay out again.
class RectChangeListener {
public:
    virtual void OnRectTransformDimensionsChange() {}
    virtual void OnChildRectTransformChanged() {}

protected:
    ~RectChangeListener() = default;
};

// The rectangle of a UI element, placed relative to its parent's rectangle.
//
// Anchors are fractions of the parent's rectangle (0 = left/bottom, 1 = right/top). With both anchors
// equal the element has a fixed size (sizeDelta) and its pivot sits anchoredPosition away from the
// anchor point; with anchors apart the element stretches with the parent and sizeDelta is what it adds
// to the stretched span. The pivot is the fraction of the element's own rectangle at its local origin.
//
// Position lives in one place only, the Transform's local position, so that anything moving the
// Transform (tweens, a parent's world position, reparenting) moves the rectangle too and children nest
// through the ordinary transform chain. anchoredPosition is read from it and written to it through the
// anchor reference point. When a rectangle changes shape, each child is moved so that its own
// anchoredPosition stays the same, which is what anchors promise.
class RectTransform : public Component {
public:
    enum class Axis { Horizontal = 0, Vertical = 1 };

    // The object's rectangle transform, added first if it has none; UI components that need one call
    // this when they wake.
    static RectTransform& Require(GameObject& object);

    [[nodiscard]] Vector2 AnchorMin() const { return shape.anchorMin; }
    void SetAnchorMin(const Vector2& value);
    [[nodiscard]] Vector2 AnchorMax() const { return shape.anchorMax; }
    void SetAnchorMax(const Vector2& value);
    void SetAnchors(const Vector2& min, const Vector2& max);
    [[nodiscard]] Vector2 Pivot() const { return shape.pivot; }
    void SetPivot(const Vector2& value);
    [[nodiscard]] Vector2 SizeDelta() const { return shape.sizeDelta; }
    void SetSizeDelta(const Vector2& value);

    [[nodiscard]] Vector2 AnchoredPosition() const;
    void SetAnchoredPosition(const Vector2& value);
    // The lower-left and upper-right corners relative to their anchors.
    [[nodiscard]] Vector2 OffsetMin() const;
    void SetOffsetMin(const Vector2& value);
    [[nodiscard]] Vector2 OffsetMax() const;
    void SetOffsetMax(const Vector2& value);
    // Makes the rectangle `size` long on one axis whatever the anchors stretch.
    void SetSizeWithCurrentAnchors(Axis axis, float size);

    // The rectangle in this element's own space: its lower-left corner is -pivot × size.
    [[nodiscard]] Rect GetRect() const;
    [[nodiscard]] Vector2 Size() const;
    // Corners in the order lower-left, upper-left, upper-right, lower-right, as the renderer and
    // hit tests walk them.
    void GetLocalCorners(std::array<Vector3, 4>& corners) const;
    void GetWorldCorners(std::array<Vector3, 4>& corners) const;

    // The rectangle transform of the parent object, or null when the parent has none.
    [[nodiscard]] RectTransform* ParentRectTransform() const;

    // Besides telling the layout listeners, changes of shape and of being switched on or gone are
    // counted in the enclosing canvases (Canvas::ContentVersion).
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    struct Shape {
        Vector2 anchorMin{0.5f, 0.5f};
        Vector2 anchorMax{0.5f, 0.5f};
        Vector2 pivot{0.5f, 0.5f};
        Vector2 sizeDelta{100.0f, 100.0f};

        bool operator==(const Shape&) const = default;
    };

    // The parent's rectangle, or an empty one at its origin when the parent is no UI element.
    [[nodiscard]] Rect ParentRect() const;
    [[nodiscard]] Rect RectIn(const Rect& parentRect) const;
    // Where the pivot sits, in the parent's space, when anchoredPosition is zero.
    [[nodiscard]] Vector2 AnchorReference(const Rect& parentRect) const;
    [[nodiscard]] Vector2 AnchoredPositionIn(const Rect& parentRect) const;
    void PlaceAt(const Vector2& anchored, const Rect& parentRect);

    // Takes the new shape keeping anchoredPosition, or moving to `anchored`.
    void Reshape(const Shape& next);
    void Reshape(const Shape& next, const Vector2& anchored);
    void FollowParent(const Rect& parentBefore, const Rect& parentAfter);
    void OnRectChanged(const Rect& before, const Rect& after);
    void NotifyOwnListeners();
    void NotifyParentListeners();

    Shape shape;
};

} // namespace engine
