/*
 * Checks when and in what order changed layouts are rebuilt. The fixture makes a column of three
 * rows and steps one frame, so each test starts from a settled layout. Tests then change children,
 * sizes or settings and either step a frame, which includes the layout pass, or call the rebuilder
 * directly to see what a single call achieves.
 */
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
using engine::VerticalLayoutGroup;
using ui_test::At;
using ui_test::BoxInParent;
using ui_test::ExpectNear;

// A 200 × 400 column of 50-unit rows, 10 apart, from its top edge at y 200.
class UiLayoutRebuilder : public ::testing::Test {
protected:
    ui_test::UiScene ui;
    engine::Canvas& canvas = ui.MakeCanvas("Canvas");
    // The members build on one another from the scene down to the column, so their order of
    // declaration matters.
    RectTransform& list = ui.Element("list", canvas, At({0, 0}, {200, 400}));
    VerticalLayoutGroup& column = list.GetGameObject().AddComponent<VerticalLayoutGroup>();
    std::vector<RectTransform*> rows;

    void SetUp() override {
        column.SetSpacing(10);
        for (int i = 0; i < 3; ++i) {
            AddRow();
        }
        ui.Step();
    }

    RectTransform& AddRow() {
        // A new row sits at the centre of the list, its top at y 25, until a layout pass moves it.
        // Tests use that 25 to recognise a row that has not been laid out.
        rows.push_back(&ui.Element("row" + std::to_string(rows.size()), list, At({0, 0}, {200, 50})));
        return *rows.back();
    }

    [[nodiscard]] float Top(const RectTransform& row) const {
        const Rect box = BoxInParent(row);
        // A box's y is its lower edge, so the height is added.
        return box.y + box.height;
    }
};

TEST_F(UiLayoutRebuilder, ChangesAmongTheChildrenAreLaidOutByTheNextFrame) {
    // Each row takes 60 units with its gap: 200 - 2 × 60 = 80.
    ASSERT_FLOAT_EQ(Top(*rows[2]), 80.0f);

    RectTransform& added = AddRow();
    EXPECT_FLOAT_EQ(Top(added), 25.0f) << "not before the frame's layout pass";
    ui.Step();
    EXPECT_FLOAT_EQ(Top(added), 20.0f);

    // From here on the order in the vector is no longer the order on screen: the added row comes
    // first and row 0 second.
    added.GetTransform().SetAsFirstSibling();
    ui.Step();
    EXPECT_FLOAT_EQ(Top(added), 200.0f);
    EXPECT_FLOAT_EQ(Top(*rows[0]), 140.0f);

    rows[0]->GetGameObject().SetActive(false);
    ui.Step();
    EXPECT_FLOAT_EQ(Top(*rows[1]), 140.0f);

    rows[1]->SetSizeDelta({200, 100});
    ui.Step();
    // Row 1 has its top at 140 and is now 100 tall, so row 2 starts at 140 - 100 - 10 = 30.
    EXPECT_FLOAT_EQ(Top(*rows[2]), 30.0f);
}

TEST_F(UiLayoutRebuilder, AListThatFitsItsContentGrowsFromItsPivot) {
    // With the pivot on the top edge the list grows downwards, and y 0 is its top. The first row
    // then lies between -5, below the padding, and -55.
    list.SetPivot({0.5f, 1.0f});
    column.SetPadding({0, 0, 5, 5});
    column.SetFitToContent(false, true);
    ui.Step();
    EXPECT_FLOAT_EQ(list.Size().y, 3 * 50 + 2 * 10 + 10);
    ExpectNear(BoxInParent(*rows[0]), {-100, -55, 200, 50});

    AddRow();
    ui.Step();
    EXPECT_FLOAT_EQ(list.Size().y, 4 * 50 + 3 * 10 + 10);
}

TEST_F(UiLayoutRebuilder, NestedGroupsSettleInOnePassParentsFirst) {
    column.SetChildControlSize(true, false);
    auto& row = rows[0]->GetGameObject().AddComponent<engine::HorizontalLayoutGroup>();
    row.SetChildControlSize(true, true);
    RectTransform& left = ui.Element("left", *rows[0], At({0, 0}, {10, 10}));
    RectTransform& right = ui.Element("right", *rows[0], At({0, 0}, {10, 10}));
    ui.Step();

    list.SetSizeDelta({600, 400});
    // One direct call must be enough: the column widens row 0 to 600, and the group inside that
    // row then splits the new width into two halves of 300.
    ui.runtime.Service<engine::LayoutRebuilder>().RebuildDirtyLayouts();
    EXPECT_FLOAT_EQ(rows[0]->Size().x, 600.0f);
    ExpectNear(BoxInParent(left), {-300, -25, 300, 50});
    ExpectNear(BoxInParent(right), {0, -25, 300, 50});
}

TEST_F(UiLayoutRebuilder, GroupsThatFightOverASizeCannotHangTheFrame) {
    // The column sets its rows' width while the first row sizes itself to its own content.
    column.SetChildControlSize(true, false);
    auto& row = rows[0]->GetGameObject().AddComponent<engine::HorizontalLayoutGroup>();
    ui.Element("cell", *rows[0], At({0, 0}, {30, 30}));
    row.SetFitToContent(true, false);

    auto& rebuilder = ui.runtime.Service<engine::LayoutRebuilder>();
    rebuilder.RebuildDirtyLayouts();
    // Each group undoes the other's width, so the work never settles. The call has to return
    // anyway, with at least one of the two still pending.
    EXPECT_TRUE(rebuilder.IsPending(column) || rebuilder.IsPending(row)) << "left for the next call";
    ui.Step(3);
}

TEST_F(UiLayoutRebuilder, ADisabledGroupIsNotLaidOut) {
    column.SetEnabled(false);
    RectTransform& added = AddRow();
    ui.Step();
    EXPECT_FLOAT_EQ(Top(added), 25.0f);
    // Enabling the column is the only change here, so that alone must cause a new layout. The
    // fourth row ends at 200 - 3 × 60 = 20.
    column.SetEnabled(true);
    ui.Step();
    EXPECT_FLOAT_EQ(Top(added), 20.0f);
}

} // namespace
