#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/math/rect.h"
#include "engine/math/vector.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text_anchor.h"

namespace engine {

// Space kept free inside a layout group's edges.
struct RectOffset {
    float left = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
    float bottom = 0.0f;
};

// Places the active children of its object. It is laid out again, by the layout rebuilder, when a
// child is added, removed, reordered, shown, hidden or resized, when its own rectangle changes size,
// when a setting changes, or when marked dirty by hand. Children keep their anchors: the group sets
// their size and local position. It can also resize itself to wrap its children, as the content of
// a scroll view wants; it then grows from its pivot.
class LayoutGroup : public Behaviour, public RectChangeListener {
public:
    [[nodiscard]] const RectOffset& Padding() const { return padding; }
    void SetPadding(const RectOffset& value);
    // Where the children, as one block, sit within the padded rectangle.
    [[nodiscard]] TextAnchor ChildAlignment() const { return childAlignment; }
    void SetChildAlignment(TextAnchor value);
    [[nodiscard]] bool FitsContentWidth() const { return fitWidth; }
    [[nodiscard]] bool FitsContentHeight() const { return fitHeight; }
    void SetFitToContent(bool width, bool height);

    // Lays out at the next rebuild.
    void SetDirty();
    // Lays out now.
    void Rebuild();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnTransformChildrenChanged() override;
    void OnRectTransformDimensionsChange() override;
    void OnChildRectTransformChanged() override;

protected:
    // The size of the children's block, padding excluded, for a padded rectangle `inner`.
    [[nodiscard]] virtual Vector2 ContentSize(const std::vector<RectTransform*>& children,
                                              const Rect& inner) const = 0;
    virtual void Arrange(const std::vector<RectTransform*>& children, const Rect& inner) = 0;

    // Where a block of this size starts within `inner`, as an offset from its top-left corner
    // (x to the right, y downward), by the child alignment.
    [[nodiscard]] Vector2 AlignedOffset(const Vector2& blockSize, const Rect& inner) const;
    // Gives a child this size and puts its top-left corner `offset` from the top-left of `inner`.
    static void PlaceChild(RectTransform& child, const Vector2& offset, const Vector2& size, const Rect& inner);

private:
    [[nodiscard]] Rect Padded(const Rect& outer) const;
    void CollectChildren();

    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;
    bool fitWidth = false;
    bool fitHeight = false;
    bool layingOut = false;
    // Refilled at each layout, so that laying out allocates nothing once warm.
    std::vector<RectTransform*> children;
};

} // namespace engine
