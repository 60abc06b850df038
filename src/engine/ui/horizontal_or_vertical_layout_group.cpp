/*
 * Sizes children and lines them up with one piece of code for rows and columns, by indexing
 * vectors with axis (0 for x, 1 for y) and 1 - axis. ChildSize serves both measuring and placing,
 * so the aligned block matches the children put into it.
 */
#include "engine/ui/horizontal_or_vertical_layout_group.h"

#include <algorithm>

namespace engine {

void HorizontalOrVerticalLayoutGroup::SetSpacing(float value) {
    spacing = value;
    SetDirty();
}

void HorizontalOrVerticalLayoutGroup::SetChildControlSize(bool width, bool height) {
    controlWidth = width;
    controlHeight = height;
    SetDirty();
}

Vector2 HorizontalOrVerticalLayoutGroup::ChildSize(const RectTransform& child, std::size_t count,
                                                   const Rect& inner) const {
    const Vector2 available{inner.width, inner.height};
    const int across = 1 - axis;
    Vector2 size = child.Size();
    if (Controls(axis)) {
        const float gaps = spacing * static_cast<float>(count - 1);
        // For 3 children, spacing 10 and a length of 320, each gets (320 - 20) / 3 = 100. Gaps
        // wider than the length give zero, not a negative size.
        size[axis] = std::max(0.0f, (available[axis] - gaps) / static_cast<float>(count));
    }
    if (Controls(across)) {
        size[across] = std::max(0.0f, available[across]);
    }
    return size;
}

Vector2 HorizontalOrVerticalLayoutGroup::ContentSize(const std::vector<RectTransform*>& children,
                                                     const Rect& inner) const {
    Vector2 block{0.0f};
    for (const RectTransform* child : children) {
        const Vector2 size = ChildSize(*child, children.size(), inner);
        block[axis] += size[axis];
        block[1 - axis] = std::max(block[1 - axis], size[1 - axis]);
    }
    // The count is unsigned, so subtracting 1 from zero would wrap to a huge number.
    if (!children.empty()) {
        block[axis] += spacing * static_cast<float>(children.size() - 1);
    }
    return block;
}

void HorizontalOrVerticalLayoutGroup::Arrange(const std::vector<RectTransform*>& children, const Rect& inner) {
    const int across = 1 - axis;
    const Vector2 block = ContentSize(children, inner);
    // Offsets run from the top-left corner, so the column's axis already points downward.
    float cursor = AlignedOffset(block, inner)[axis];
    for (RectTransform* child : children) {
        const Vector2 size = ChildSize(*child, children.size(), inner);
        Vector2 offset;
        offset[axis] = cursor;
        // Across the line each child is aligned by its own size, not by the block's.
        offset[across] = AlignedOffset(size, inner)[across];
        PlaceChild(*child, offset, size, inner);
        cursor += size[axis] + spacing;
    }
}

} // namespace engine
