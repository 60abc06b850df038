#pragma once

#include "engine/ui/layout_group.h"

namespace engine {

// Lines the children up along one axis, in sibling order (left to right, or top to bottom), with
// `spacing` between them. Children keep their own sizes unless the group controls them: on the
// line's axis the free length is then shared out equally, across it they fill the padded rectangle.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    [[nodiscard]] float Spacing() const { return spacing; }
    void SetSpacing(float value);
    [[nodiscard]] bool ControlsChildWidth() const { return controlWidth; }
    [[nodiscard]] bool ControlsChildHeight() const { return controlHeight; }
    void SetChildControlSize(bool width, bool height);

protected:
    // 0 for a row, 1 for a column.
    explicit HorizontalOrVerticalLayoutGroup(int axis) : axis(axis) {}

    [[nodiscard]] Vector2 ContentSize(const std::vector<RectTransform*>& children, const Rect& inner) const override;
    void Arrange(const std::vector<RectTransform*>& children, const Rect& inner) override;

private:
    // The size the group gives this child, one of `count`.
    [[nodiscard]] Vector2 ChildSize(const RectTransform& child, std::size_t count, const Rect& inner) const;
    [[nodiscard]] bool Controls(int which) const { return which == 0 ? controlWidth : controlHeight; }

    int axis;
    float spacing = 0.0f;
    bool controlWidth = false;
    bool controlHeight = false;
};

} // namespace engine
