#pragma once

#include "engine/ui/layout_group.h"

namespace engine {

// Places the children in a grid of equal cells, in sibling order, filling rows (or columns) from a
// chosen corner. Every child takes the cell size.
class GridLayoutGroup : public LayoutGroup {
public:
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    // Which way consecutive children go first: along a row, or down a column.
    enum class StartAxis { Horizontal, Vertical };
    enum class Constraint {
        // As many columns (or rows, when starting vertically) as fit in the rectangle.
        Flexible,
        FixedColumnCount,
        FixedRowCount,
    };

    [[nodiscard]] Vector2 CellSize() const { return cellSize; }
    void SetCellSize(const Vector2& value);
    [[nodiscard]] Vector2 Spacing() const { return spacing; }
    void SetSpacing(const Vector2& value);
    [[nodiscard]] Corner StartCorner() const { return startCorner; }
    void SetStartCorner(Corner value);
    [[nodiscard]] StartAxis GetStartAxis() const { return startAxis; }
    void SetStartAxis(StartAxis value);
    [[nodiscard]] Constraint GetConstraint() const { return constraint; }
    // `count` columns or rows for the fixed constraints, at least 1.
    void SetConstraint(Constraint value, int count);
    [[nodiscard]] int ConstraintCount() const { return constraintCount; }

protected:
    [[nodiscard]] Vector2 ContentSize(const std::vector<RectTransform*>& children, const Rect& inner) const override;
    void Arrange(const std::vector<RectTransform*>& children, const Rect& inner) override;

private:
    struct Shape {
        int columns;
        int rows;
    };

    // Columns and rows in use for `count` children.
    [[nodiscard]] Shape ShapeFor(int count, const Rect& inner) const;
    [[nodiscard]] Vector2 BlockSize(const Shape& shape) const;

    Vector2 cellSize{100.0f, 100.0f};
    Vector2 spacing{0.0f};
    Corner startCorner = Corner::UpperLeft;
    StartAxis startAxis = StartAxis::Horizontal;
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;
};

} // namespace engine
