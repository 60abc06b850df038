/*
 * Checks an effect that scales the items of a snapping scroll view by their distance from its
 * centre. The scale is 1 - factor × distance / 1000, no lower than the minimum, and is applied to
 * x and y as frames are stepped. Disabling the effect sets the items back to 1.
 */
#include "framework/ui/scroll_rect_snap_scale_effect.h"

#include <gtest/gtest.h>

#include "framework/ui/snap_scroll_scene.h"

namespace {

using engine::Vector3;
using Quillon::UI::ScrollRectSnapScaleEffect;

// Items 0, 300, 800 and 250 (diagonally) away from the centre of the view, the first one centred.
class FrameworkScrollRectSnapScaleEffect : public ::testing::Test {
protected:
    snap_test::SnapStrip strip;
    ScrollRectSnapScaleEffect& effect = strip.ui.Add<ScrollRectSnapScaleEffect>("Effect", strip.view, {});

    void SetUp() override {
        strip.items[2]->SetAnchoredPosition({800, 0});
        // 150 across and 200 up make a distance of 250, so the scale has to use both axes.
        strip.items[3]->SetAnchoredPosition({150, 200});
        for (engine::RectTransform* item : strip.items) {
            // The odd depth of 3 shows that the effect leaves z alone.
            item->GetTransform().SetLocalScale({1, 1, 3});
        }
    }

    [[nodiscard]] Vector3 ScaleOf(int index) const {
        return strip.items[static_cast<std::size_t>(index)]->GetTransform().LocalScale();
    }
};

TEST_F(FrameworkScrollRectSnapScaleEffect, ItemsShrinkWithTheirDistanceFromTheCentreDownToTheMinimum) {
    struct ScaleCase {
        float minScale;
        float scaleFactor;
        float scales[4];
    };
    // In the first row 300 gives 0.7, 800 gives 0.2 and is raised to 0.5, and 250 gives 0.75. In
    // the last row the negative factor counts as 0, so no item shrinks.
    const ScaleCase cases[] = {
        {0.5f, 1.0f, {1.0f, 0.7f, 0.5f, 0.75f}},
        {0.2f, 2.0f, {1.0f, 0.4f, 0.2f, 0.5f}},
        {-1.0f, 0.5f, {1.0f, 0.85f, 0.6f, 0.875f}},
        {0.5f, -2.0f, {1.0f, 1.0f, 1.0f, 1.0f}},
    };
    for (const ScaleCase& c : cases) {
        effect.SetMinScale(c.minScale);
        effect.SetScaleFactor(c.scaleFactor);
        strip.ui.Step();
        for (int i = 0; i < 4; ++i) {
            ui_test::ExpectNear(ScaleOf(i), {c.scales[i], c.scales[i], 3.0f});
        }
    }
    EXPECT_FLOAT_EQ(effect.MinScale(), 0.5f);
    EXPECT_FLOAT_EQ(effect.ScaleFactor(), 0.0f) << "raised to 0";
    EXPECT_EQ(effect.ScrollRectSnap(), &strip.snap) << "found on the view above it";
}

TEST_F(FrameworkScrollRectSnapScaleEffect, ScalesFollowTheContentAndReturnToOneWhenTheEffectIsDisabled) {
    // With 0 the strip reaches item 1 within the single step after CenterTo.
    strip.snap.SetSmoot(0.0f);
    strip.ui.Step();
    strip.snap.CenterTo(1);
    strip.ui.Step();
    // Item 0 is now the one 300 away from the centre.
    ui_test::ExpectNear(ScaleOf(0), {0.7f, 0.7f, 3.0f});
    ui_test::ExpectNear(ScaleOf(1), {1.0f, 1.0f, 3.0f});

    // No step follows, so the scales have to be restored by the disabling itself.
    effect.SetEnabled(false);
    for (int i = 0; i < 4; ++i) {
        ui_test::ExpectNear(ScaleOf(i), {1.0f, 1.0f, 3.0f});
    }
}

} // namespace
