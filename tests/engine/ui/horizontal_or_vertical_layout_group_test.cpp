/*
 * Checks how horizontal and vertical layout groups place and size their children. The fixture
 * supplies a canvas, a builder that fills a group with 100 × 50 children, and a direct call to the
 * layout rebuild. Tests set padding, spacing and alignment first, then lay out, then read the
 * boxes in the group's own coordinates, whose origin is its centre.
 */
#include <array>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/ui/horizontal_layout_group.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/vertical_layout_group.h"
#include "ui_scene.h"

namespace {

using engine::Rect;
using engine::RectTransform;
using engine::TextAnchor;
using ui_test::At;
using ui_test::BoxInParent;
using ui_test::ExpectNear;

class UiLinearLayout : public ::testing::Test {
protected:
    // Must stay declared before the canvas, whose initializer uses it.
    ui_test::UiScene ui;
    engine::Canvas& canvas = ui.MakeCanvas("Canvas");

    template <typename Group>
    Group& MakeGroup(const engine::Vector2& size, int childCount, std::vector<RectTransform*>& children) {
        RectTransform& rect = ui.Element("group", canvas, At({0, 0}, size));
        auto& group = rect.GetGameObject().AddComponent<Group>();
        for (int i = 0; i < childCount; ++i) {
            children.push_back(&ui.Element("child" + std::to_string(i), rect, At({0, 0}, {100, 50})));
        }
        return group;
    }

    void Layout() { ui.runtime.Service<engine::LayoutRebuilder>().RebuildDirtyLayouts(); }
};

TEST_F(UiLinearLayout, ARowLinesUpItsChildrenInsideThePaddingByAlignment) {
    struct RowCase {
        TextAnchor alignment;
        std::array<Rect, 3> boxes;
    };
    // A 400 × 100 row padded 10 on the left and 5 at the top, children 20 apart: the block is
    // 340 × 50 inside 390 × 95.
    const RowCase cases[] = {
        {TextAnchor::UpperLeft, {Rect{-190, -5, 100, 50}, Rect{-70, -5, 100, 50}, Rect{50, -5, 100, 50}}},
        {TextAnchor::MiddleCenter, {Rect{-165, -27.5f, 100, 50}, Rect{-45, -27.5f, 100, 50}, Rect{75, -27.5f, 100, 50}}},
        {TextAnchor::LowerRight, {Rect{-140, -50, 100, 50}, Rect{-20, -50, 100, 50}, Rect{100, -50, 100, 50}}},
    };
    std::vector<RectTransform*> children;
    auto& row = MakeGroup<engine::HorizontalLayoutGroup>({400, 100}, 4, children);
    // An inactive child takes neither space nor spacing: three children of 100 and two gaps of 20
    // make the 340-unit block. The third expected box therefore belongs to child 3.
    children[2]->GetGameObject().SetActive(false);
    // The order is left, right, top, bottom.
    row.SetPadding({10, 0, 5, 0});
    row.SetSpacing(20);
    for (const RowCase& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.alignment));
        // The same row is realigned for each case, so the new alignment alone has to make the next
        // rebuild move the children. Centred, the 50 spare units across shift the block by 25,
        // from -190 to -165.
        row.SetChildAlignment(c.alignment);
        Layout();
        ExpectNear(BoxInParent(*children[0]), c.boxes[0]);
        ExpectNear(BoxInParent(*children[1]), c.boxes[1]);
        ExpectNear(BoxInParent(*children[3]), c.boxes[2]);
    }
}

TEST_F(UiLinearLayout, AGroupThatControlsSizesSharesTheLengthAndFillsAcross) {
    std::vector<RectTransform*> children;
    auto& row = MakeGroup<engine::HorizontalLayoutGroup>({400, 100}, 3, children);
    row.SetPadding({10, 0, 5, 0});
    row.SetSpacing(20);
    row.SetChildControlSize(true, true);
    Layout();
    // The left padding leaves 390 units and two gaps take 40, so each child gets about 116.7
    // instead of its own 100. Across the row each fills the 95 units left under the top padding.
    const float width = (390.0f - 40.0f) / 3.0f;
    ExpectNear(BoxInParent(*children[0]), {-190, -50, width, 95});
    ExpectNear(BoxInParent(*children[2]), {-190 + 2 * (width + 20), -50, width, 95});
}

TEST_F(UiLinearLayout, AColumnGoesTopToBottom) {
    std::vector<RectTransform*> children;
    auto& column = MakeGroup<engine::VerticalLayoutGroup>({200, 400}, 3, children);
    column.SetPadding({0, 0, 20, 0});
    column.SetSpacing(10);
    column.SetChildAlignment(TextAnchor::UpperCenter);
    Layout();
    // The top edge is 200 - 20 = 180, so the first box starts at 180 - 50 = 130 and each later one
    // lies 60 lower.
    ExpectNear(BoxInParent(*children[0]), {-50, 130, 100, 50});
    ExpectNear(BoxInParent(*children[1]), {-50, 70, 100, 50});
    ExpectNear(BoxInParent(*children[2]), {-50, 10, 100, 50});
}

} // namespace
