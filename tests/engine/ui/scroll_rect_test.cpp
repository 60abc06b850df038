/*
 * Checks dragging, elasticity, inertia and change reports of a vertical scroll view. The fixture
 * links view and content; tests move the content by injected pointer events, by a normalized
 * position or by a velocity, and step frames to let motion run. Content y grows from 0 to 600
 * while the normalized position falls from 1 to 0, so 0.8 means y 120.
 */
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "engine/ui/image.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/scroll_rect.h"
#include "ui_scene.h"

namespace {

using engine::RectTransform;
using engine::ScrollRect;
using engine::Vector2;
using ui_test::At;
using ui_test::Placement;

// A 300 × 300 view over a 300 × 900 list hanging from its top edge; it scrolls vertically only.
// Content at rest at the top has anchoredPosition y 0; scrolled to the bottom, 600.
class UiScrollRect : public ::testing::Test {
protected:
    ui_test::UiScene ui;
    engine::Canvas& canvas = ui.MakeCanvas("Canvas");
    engine::Image& view = ui.Add<engine::Image>("view", canvas, At({0, 0}, {300, 300}));
    ScrollRect& scroll = view.GetGameObject().AddComponent<ScrollRect>();
    // Anchored across the view's top edge with its pivot there, the content takes its width from
    // the view and hangs 900 units down. The scroll range is 900 - 300 = 600.
    RectTransform& content = ui.Element("content", view, Placement{{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 900}});
    const Vector2 centre{540.0f, 960.0f};

    void SetUp() override {
        view.GetGameObject().AddComponent<engine::RectMask>();
        scroll.SetContent(content.SelfRef<RectTransform>());
        scroll.SetHorizontal(false);
    }

    [[nodiscard]] float ContentY() const { return content.AnchoredPosition().y; }

    // Presses at the centre and drags past the threshold, so that later moves scroll one for one.
    void StartDrag() {
        ASSERT_TRUE(ui.events.InjectPointerDown(centre));
        ui.events.InjectPointerMove(centre + Vector2(0.0f, 20.0f));
        ASSERT_TRUE(scroll.IsDragging());
    }
    // Counts from where the drag began, so the 20 units spent on passing the threshold are added
    // back.
    void DragTo(float pointerRise) { ui.events.InjectPointerMove(centre + Vector2(0.0f, 20.0f + pointerRise)); }
};

TEST_F(UiScrollRect, ClampedContentStopsAtBothEnds) {
    scroll.SetMovementType(ScrollRect::MovementType::Clamped);
    EXPECT_FLOAT_EQ(scroll.VerticalNormalizedPosition(), 1.0f) << "at the top";
    StartDrag();
    struct DragCase {
        float pointerRise;
        float contentY;
    };
    // Each move is measured from the start of the drag, so overshoot does not build up: after 1020
    // is clamped to 600, a rise of 300 gives exactly 300.
    const DragCase cases[] = {{180.0f, 180.0f}, {-200.0f, 0.0f}, {1020.0f, 600.0f}, {300.0f, 300.0f}};
    for (const DragCase& c : cases) {
        DragTo(c.pointerRise);
        EXPECT_FLOAT_EQ(ContentY(), c.contentY) << c.pointerRise;
    }
    EXPECT_FLOAT_EQ(scroll.VerticalNormalizedPosition(), 0.5f);
    DragTo(0.0f);
    EXPECT_FLOAT_EQ(scroll.VerticalNormalizedPosition(), 1.0f);
    DragTo(2000.0f);
    EXPECT_FLOAT_EQ(scroll.VerticalNormalizedPosition(), 0.0f) << "at the bottom";
}

TEST_F(UiScrollRect, ElasticContentGivesLessThanTheDragPastAnEndAndSpringsBack) {
    StartDrag();
    DragTo(-100.0f);
    EXPECT_LT(ContentY(), -30.0f);
    EXPECT_GT(ContentY(), -60.0f);
    // The pointer is released where the last drag left it, 20 - 100 = -80 from the centre, so
    // letting go adds no movement.
    ui.events.InjectPointerUp(centre + Vector2(0.0f, -80.0f));

    float previous = ContentY();
    for (int frame = 0; frame < 30; ++frame) {
        ui.Step();
        EXPECT_GE(ContentY(), previous) << "springs back without bouncing, frame " << frame;
        EXPECT_LE(ContentY(), 0.0f);
        // Comparing with the frame before, together with the upper limit of 0, rules out both a
        // step back and an overshoot.
        previous = ContentY();
    }
    EXPECT_NEAR(ContentY(), 0.0f, 0.5f);
    ui.Step(30);
    EXPECT_NEAR(ContentY(), 0.0f, 1e-3f);
    EXPECT_EQ(scroll.Velocity(), Vector2(0.0f)) << "arrived, not creeping";
}

TEST_F(UiScrollRect, InertiaDecaysByTheDecelerationRatePerSecondUntilItStops) {
    scroll.SetVerticalNormalizedPosition(0.5f);
    ASSERT_FLOAT_EQ(ContentY(), 300.0f);
    scroll.SetVelocity({0.0f, 100.0f});
    // Sixty frames make one second, after which 13.5 of the 100 units per second are left.
    ui.Step(60);
    EXPECT_NEAR(scroll.Velocity().y, 100.0f * 0.135f, 0.05f);
    // Each frame keeps 0.135^(1/60) of the speed, then moves by it.
    const double keep = std::pow(0.135, 1.0 / 60.0);
    // The sum of a geometric series over 60 frames, in which keep to the 60th power is 0.135. It
    // comes to about 42.5 units, so the content ends near 342.5.
    const double travelled = 100.0 / 60.0 * keep * (1.0 - 0.135) / (1.0 - keep);
    EXPECT_NEAR(ContentY(), 300.0 + travelled, 0.05);

    // Below one unit a second it stops for good.
    ui.Step(180);
    EXPECT_EQ(scroll.Velocity(), Vector2(0.0f));
    const float rest = ContentY();
    ui.Step(10);
    EXPECT_FLOAT_EQ(ContentY(), rest);
}

TEST_F(UiScrollRect, GlidingIntoAClampedEndStopsThere) {
    scroll.SetMovementType(ScrollRect::MovementType::Clamped);
    scroll.SetVerticalNormalizedPosition(0.5f);
    scroll.SetVelocity({0.0f, 5000.0f});
    // At first the content moves about 80 units a frame, so the 300 left to the end are used up
    // well within these frames. The end must also clear the velocity.
    ui.Step(30);
    EXPECT_FLOAT_EQ(ContentY(), 600.0f);
    EXPECT_EQ(scroll.Velocity(), Vector2(0.0f));
}

TEST_F(UiScrollRect, AFlickKeepsTheContentMovingAfterRelease) {
    scroll.SetVerticalNormalizedPosition(0.8f);
    StartDrag();
    for (int frame = 1; frame <= 10; ++frame) {
        DragTo(static_cast<float>(frame) * 10.0f);
        // A frame passes between moves, so the drag has a speed to hand over on release: 10 units
        // a frame, or 600 a second.
        ui.Step();
    }
    ui.events.InjectPointerUp(centre + Vector2(0.0f, 120.0f));
    EXPECT_FALSE(scroll.IsDragging());
    EXPECT_GT(scroll.Velocity().y, 100.0f);
    const float released = ContentY();
    ui.Step();
    EXPECT_GT(ContentY(), released);

    scroll.SetInertia(false);
    // One frame runs with inertia off before the resting place is recorded.
    ui.Step();
    const float stopped = ContentY();
    ui.Step();
    EXPECT_FLOAT_EQ(ContentY(), stopped);
}

TEST_F(UiScrollRect, OnlyEnabledAxesMoveAndMovementIsReportedOncePerFrame) {
    std::vector<Vector2> reported;
    scroll.onValueChanged.AddListener([&reported](Vector2 position) { reported.push_back(position); });
    scroll.SetVerticalNormalizedPosition(0.25f);
    ui.Step();
    ui.Step();
    // The position changed once, so the second frame adds no report.
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_FLOAT_EQ(reported[0].y, 0.25f);

    ASSERT_TRUE(ui.events.InjectPointerDown(centre));
    ui.events.InjectPointerMove(centre + Vector2(50.0f, 0.0f));
    ui.events.InjectPointerMove(centre + Vector2(150.0f, 0.0f));
    EXPECT_FLOAT_EQ(content.AnchoredPosition().x, 0.0f);
    ui.events.InjectPointerUp(centre + Vector2(150.0f, 0.0f));
    ui.Step();
    // The sideways drag moved nothing, as the horizontal axis is off, so there is still just the
    // first report.
    EXPECT_EQ(reported.size(), 1u);
}

} // namespace
