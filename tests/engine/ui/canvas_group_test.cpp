/*
 * Checks how canvas groups on a panel and on a row inside it affect an icon at the bottom of the
 * tree, both in the alpha it is drawn with and in whether it may be interacted with.
 */
#include <gtest/gtest.h>

#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "ui_scene.h"

namespace {

using engine::CanvasGroup;
using ui_test::At;

class UiCanvasGroup : public ::testing::Test {
protected:
    ui_test::UiScene ui;
    engine::Canvas& canvas = ui.MakeCanvas("Canvas");
    engine::RectTransform& panel = ui.Element("panel", canvas, At({0, 0}, {500, 500}));
    engine::RectTransform& row = ui.Element("row", panel, At({0, 0}, {400, 100}));
    engine::Image& icon = ui.Add<engine::Image>("icon", row, At({0, 0}, {50, 50}));
};

TEST_F(UiCanvasGroup, NestedAlphasMultiplyAndADisabledGroupCountsForNothing) {
    auto& outer = panel.GetGameObject().AddComponent<CanvasGroup>();
    auto& inner = row.GetGameObject().AddComponent<CanvasGroup>();
    outer.SetAlpha(0.5f);
    inner.SetAlpha(0.4f);
    icon.SetColor({1.0f, 1.0f, 1.0f, 0.5f});
    // The icon's own 0.5 times 0.5 from outer times 0.4 from inner gives 0.1.
    EXPECT_FLOAT_EQ(icon.ColorForRendering().a, 0.1f);

    inner.SetEnabled(false);
    // Without inner the product is 0.5 * 0.5; outer still counts, since disabling one group does
    // not cut off those above it.
    EXPECT_FLOAT_EQ(icon.ColorForRendering().a, 0.25f);
}

TEST_F(UiCanvasGroup, InteractionStopsBelowAnyGroupThatIsNotInteractable) {
    auto& outer = panel.GetGameObject().AddComponent<CanvasGroup>();
    EXPECT_TRUE(CanvasGroup::InteractableInHierarchy(icon.GetGameObject()));
    outer.SetInteractable(false);
    EXPECT_FALSE(CanvasGroup::InteractableInHierarchy(icon.GetGameObject()));
    // The canvas is the panel's parent, and a group acts downwards, not on its ancestors.
    EXPECT_TRUE(CanvasGroup::InteractableInHierarchy(canvas.GetGameObject()));
    EXPECT_TRUE(CanvasGroup::StopsInteractionAt(panel.GetGameObject()));
    // StopsInteractionAt asks about a group on the object itself, so the row, blocked through the
    // panel, answers false.
    EXPECT_FALSE(CanvasGroup::StopsInteractionAt(row.GetGameObject()));
}

} // namespace
