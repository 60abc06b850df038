/*
 * Derives a column and row count from the number of children, then uses that shape both to measure
 * the grid and to place its cells. ContentSize and Arrange each compute the shape afresh from the
 * rectangle they are given, so a flexible grid can change shape between the two when that
 * rectangle differs. The setters store their value and mark the group dirty.
 */
#include "engine/ui/grid_layout_group.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Rounds up, so 7 children in 3 columns need (7 + 2) / 3 = 3 rows. The divisor must be at least 1,
// which the limits in CellsThatFit and SetConstraint ensure.
int CeilDivide(int a, int b) { return (a + b - 1) / b; }

// How many cells of `cell` with `gap` between them fit in `length`; at least one.
int CellsThatFit(float length, float cell, float gap) {
    // With a length of 320, cells of 100 and gaps of 10, 330 / 110 gives 3 cells.
    const float step = cell + gap;
    if (step <= 0.0f) {
        return 1;
    }
    // The last cell needs no gap after it; the small slack absorbs rounding in authored sizes.
    return std::max(1, static_cast<int>(std::floor((length + gap + 0.001f) / step)));
}

} // namespace

void GridLayoutGroup::SetCellSize(const Vector2& value) {
    cellSize = value;
    SetDirty();
}

void GridLayoutGroup::SetSpacing(const Vector2& value) {
    spacing = value;
    SetDirty();
}

void GridLayoutGroup::SetStartCorner(Corner value) {
    startCorner = value;
    SetDirty();
}

void GridLayoutGroup::SetStartAxis(StartAxis value) {
    startAxis = value;
    SetDirty();
}

void GridLayoutGroup::SetConstraint(Constraint value, int count) {
    constraint = value;
    constraintCount = std::max(1, count);
    SetDirty();
}

GridLayoutGroup::Shape GridLayoutGroup::ShapeFor(int count, const Rect& inner) const {
    if (count == 0) {
        // Arrange's loop does not run without children, so these zeros are never divided by.
        return {0, 0};
    }
    int columns = 0;
    int rows = 0;
    if (constraint == Constraint::FixedColumnCount) {
        columns = constraintCount;
        rows = CeilDivide(count, columns);
    } else if (constraint == Constraint::FixedRowCount) {
        rows = constraintCount;
        columns = CeilDivide(count, rows);
    } else if (startAxis == StartAxis::Horizontal) {
        columns = CellsThatFit(inner.width, cellSize.x, spacing.x);
        rows = CeilDivide(count, columns);
    } else {
        rows = CellsThatFit(inner.height, cellSize.y, spacing.y);
        columns = CeilDivide(count, rows);
    }
    // A line that is never filled does not take space.
    if (startAxis == StartAxis::Horizontal) {
        // Two children in five fixed columns use two, so alignment and mirroring work on the
        // occupied width.
        columns = std::min(columns, count);
    } else {
        rows = std::min(rows, count);
    }
    return {columns, rows};
}

Vector2 GridLayoutGroup::BlockSize(const Shape& shape) const {
    auto length = [](int cells, float cell, float gap) {
        // Three cells of 100 with gaps of 10 take 320. Zero cells must be handled apart, or the
        // result would be minus one gap.
        return cells > 0 ? static_cast<float>(cells) * cell + static_cast<float>(cells - 1) * gap : 0.0f;
    };
    return {length(shape.columns, cellSize.x, spacing.x), length(shape.rows, cellSize.y, spacing.y)};
}

Vector2 GridLayoutGroup::ContentSize(const std::vector<RectTransform*>& children, const Rect& inner) const {
    return BlockSize(ShapeFor(static_cast<int>(children.size()), inner));
}

void GridLayoutGroup::Arrange(const std::vector<RectTransform*>& children, const Rect& inner) {
    const Shape shape = ShapeFor(static_cast<int>(children.size()), inner);
    const Vector2 start = AlignedOffset(BlockSize(shape), inner);
    const bool fromRight = startCorner == Corner::UpperRight || startCorner == Corner::LowerRight;
    const bool fromBottom = startCorner == Corner::LowerLeft || startCorner == Corner::LowerRight;
    for (std::size_t i = 0; i < children.size(); ++i) {
        const int index = static_cast<int>(i);
        // With 3 columns filled by rows, index 4 lands in column 1, row 1.
        int column = startAxis == StartAxis::Horizontal ? index % shape.columns : index / shape.rows;
        int row = startAxis == StartAxis::Horizontal ? index / shape.columns : index % shape.rows;
        // Cells are counted from the upper left, so other corners mirror the index: column 0 of 3
        // becomes column 2.
        if (fromRight) {
            column = shape.columns - 1 - column;
        }
        if (fromBottom) {
            row = shape.rows - 1 - row;
        }
        const Vector2 offset = start + Vector2(static_cast<float>(column) * (cellSize.x + spacing.x),
                                               static_cast<float>(row) * (cellSize.y + spacing.y));
        PlaceChild(*children[i], offset, cellSize, inner);
    }
}

} // namespace engine
