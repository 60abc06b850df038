/*
 * Checks where a grid layout group puts one chosen child as its corner, fill axis, row or column
 * limit and alignment change. Each table case builds a fresh scene, applies its settings through a
 * callback, runs the layout rebuild directly and compares the child's box with a rectangle worked
 * out by hand.
 */
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/ui/grid_layout_group.h"
#include "engine/ui/layout_rebuilder.h"
#include "ui_scene.h"

namespace {

using engine::GridLayoutGroup;
using engine::Rect;
using engine::RectTransform;
using ui_test::At;

struct GridCase {
    std::string name;
    std::function<void(GridLayoutGroup&)> setUp;
    int child;
    // The lower-left corner, then width and height, measured from the centre of the grid.
    Rect box;
};

// Five children in a 400 × 400 grid of 100 × 100 cells, 10 apart.
TEST(UiGridLayoutGroup, CellsFollowTheCornerAxisConstraintAndAlignment) {
    // Three cells and two gaps take 320 of the 400 units and a fourth cell would need 430, so
    // three fit. Child 4 is then second in the second row: x = -200 + 110 = -90, y = 200 - 110 -
    // 100 = -10.
    const GridCase cases[] = {
        {"three columns fit; the fifth child starts the second row", [](GridLayoutGroup&) {}, 4,
         {-90, -10, 100, 100}},
        {"two columns from the lower right", [](GridLayoutGroup& grid) {
             grid.SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount, 2);
             grid.SetStartCorner(GridLayoutGroup::Corner::LowerRight);
         }, 0, {-90, -120, 100, 100}},
        {"three rows fit; columns fill first", [](GridLayoutGroup& grid) {
             grid.SetStartAxis(GridLayoutGroup::StartAxis::Vertical);
         }, 3, {-90, 100, 100, 100}},
        {"the block of three by two is centred", [](GridLayoutGroup& grid) {
             grid.SetChildAlignment(engine::TextAnchor::MiddleCenter);
         }, 0, {-160, 5, 100, 100}},
        {"two rows from the upper right", [](GridLayoutGroup& grid) {
             grid.SetConstraint(GridLayoutGroup::Constraint::FixedRowCount, 2);
             grid.SetStartCorner(GridLayoutGroup::Corner::UpperRight);
         }, 0, {20, 100, 100, 100}},
    };
    for (const GridCase& c : cases) {
        SCOPED_TRACE(c.name);
        ui_test::UiScene ui;
        engine::Canvas& canvas = ui.MakeCanvas("Canvas");
        RectTransform& rect = ui.Element("grid", canvas, At({0, 0}, {400, 400}));
        auto& grid = rect.GetGameObject().AddComponent<GridLayoutGroup>();
        grid.SetSpacing({10, 10});
        std::vector<RectTransform*> children;
        for (int i = 0; i < 5; ++i) {
            // The 30 × 30 size differs from the cell size on purpose: the expected 100 × 100 boxes
            // show that the group resizes its children.
            children.push_back(&ui.Element("cell" + std::to_string(i), rect, At({0, 0}, {30, 30})));
        }
        c.setUp(grid);
        ui.runtime.Service<engine::LayoutRebuilder>().RebuildDirtyLayouts();
        ui_test::ExpectNear(ui_test::BoxInParent(*children[c.child]), c.box);
    }
}

} // namespace
