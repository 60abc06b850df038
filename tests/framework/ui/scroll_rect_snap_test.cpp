/*
 * Drives a snapping scroll view by direct calls and by injected pointer moves, then reads which
 * item is current and where the content lies. The items stand 300 apart, so item i is centred with
 * the content at -300 × i along x, or +300 × i along y. The first frame starts the snap and
 * centres the current index, which is why tests run one frame before they act. The fixture
 * collects the indices raised by the centring event, so that a test can compare the order of
 * events as well as the end position.
 */
#include "framework/ui/scroll_rect_snap.h"

#include <vector>

#include <gtest/gtest.h>

#include "framework/ui/snap_scroll_scene.h"

namespace {

using engine::Vector2;
using Quillon::UI::ScrollRectSnap;
using Direction = ScrollRectSnap::Direction;
using TransitionMode = ScrollRectSnap::TransitionMode;

class FrameworkScrollRectSnap : public ::testing::Test {
protected:
    // Declared before the reference below, because members are initialised in this order and the
    // reference binds into the strip.
    snap_test::SnapStrip strip;
    ScrollRectSnap& snap = strip.snap;
    std::vector<int> centred;

    void SetUp() override {
        // Attached before any frame runs, so the centring done at start is recorded too.
        snap.OnCenterElement.AddListener([this](int index) { centred.push_back(index); });
    }

    [[nodiscard]] float ContentX() const { return strip.content.AnchoredPosition().x; }
    // Lets the content arrive wherever the snap is taking it.
    void Settle() {
        // With no smoothing one frame covers the whole distance. The former value is put back so
        // that later steps of a test glide as before.
        const float smoot = snap.Smoot();
        snap.SetSmoot(0.0f);
        strip.ui.Step();
        snap.SetSmoot(smoot);
    }
};

TEST_F(FrameworkScrollRectSnap, StartCentresTheCurrentIndexAtOnceAndTheIndexIsClampedToTheChildren) {
    // Written before the first frame, so the start itself must take the content to -300 × 2 =
    // -600, without a glide.
    snap.SetCurrentElementIndex(2);
    strip.ui.Step();
    ASSERT_EQ(snap.Items().size(), 5u);
    EXPECT_EQ(snap.CurrentElement(), strip.Item(2));
    EXPECT_FLOAT_EQ(ContentX(), -600.0f);
    EXPECT_EQ(centred, (std::vector<int>{2}));

    struct IndexCase {
        int written;
        int read;
    };
    // With five children the valid range is 0 to 4, so 9 reads back as 4 and -3 as 0.
    for (const IndexCase c : {IndexCase{9, 4}, IndexCase{-3, 0}, IndexCase{3, 3}}) {
        snap.SetCurrentElementIndex(c.written);
        EXPECT_EQ(snap.CurrentElementIndex(), c.read) << c.written;
    }
}

TEST_F(FrameworkScrollRectSnap, TheIndexIsIgnoredWhileTheViewIsNotWired) {
    snap.SetContent(nullptr);
    EXPECT_FALSE(snap.IsReady());
    // Without content the write is dropped, not kept for later: the index stays 0.
    snap.SetCurrentElementIndex(3);
    EXPECT_EQ(snap.CurrentElementIndex(), 0);
}

TEST_F(FrameworkScrollRectSnap, TheContentClosesTenOverSmootOfTheGapPerSecondAndSmootZeroSnaps) {
    strip.ui.Step();
    struct SettleCase {
        float smoot;
        float afterOneFrame;
    };
    // Toward -300 from 0, one frame of 1/60 s.
    const SettleCase cases[] = {{1.0f, -50.0f}, {2.0f, -25.0f}, {0.1f, -300.0f}, {0.0f, -300.0f}, {-4.0f, -300.0f}};
    // One frame closes 10 / smoot / 60 of the gap, at most all of it. For smoot 1 that is a sixth
    // of 300, or 50; for 2 it is 25; for 0.1 the share exceeds 1 and the content lands on -300.
    // The negative value counts as 0.
    for (const SettleCase& c : cases) {
        snap.SetSmoot(c.smoot);
        snap.CenterTo(1);
        EXPECT_FLOAT_EQ(ContentX(), 0.0f) << "a smooth centring waits for the frame";
        strip.ui.Step();
        EXPECT_NEAR(ContentX(), c.afterOneFrame, 1e-3f) << c.smoot;
        // Goes back without a glide, so that the next case again starts from 0 with item 0
        // current.
        snap.CenterTo(0, false);
    }
    EXPECT_FLOAT_EQ(snap.Smoot(), 0.0f) << "raised to 0";
}

TEST_F(FrameworkScrollRectSnap, NextAndPreviousStepOneItemAndStopAtTheEnds) {
    strip.ui.Step();
    // At the first item this changes nothing and raises no event; the leading 0 in the expected
    // list comes from the start. Likewise the fifth call of Next finds item 4 already centred and
    // adds nothing.
    snap.Previous();
    for (int i = 0; i < 5; ++i) {
        snap.Next();
    }
    snap.Previous();
    EXPECT_EQ(centred, (std::vector<int>{0, 1, 2, 3, 4, 3}));
    Settle();
    EXPECT_FLOAT_EQ(ContentX(), -900.0f);
}

TEST_F(FrameworkScrollRectSnap, CentringTheCentredItemRaisesNoEvent) {
    strip.ui.Step();
    // Names the centred item by index, by element and by default, then passes null. None of them
    // may add to the single event of the start.
    snap.CenterTo(0);
    snap.CenterTo(strip.Item(0), false);
    snap.CenterTo();
    snap.CenterTo(nullptr, false);
    EXPECT_EQ(centred, (std::vector<int>{0}));
}

TEST_F(FrameworkScrollRectSnap, AFreeDragSettlesOnTheItemNearestTheCentreCarriedOnByTheLastMovement) {
    strip.ui.Step();
    struct DragCase {
        const char* what;
        int from;
        std::vector<Vector2> steps;
        int index;
    };
    const DragCase cases[] = {
        {"a short drag falls back", 0, {{-20, 5}, {-35, 10}, {-5, 0}}, 0},
        {"the same drag flicked carries on", 0, {{-20, 5}, {-10, 10}, {-30, 0}}, 1},
        {"a slow drag past halfway", 0, {{-20, 0}, {-300, -40}, {-5, 0}}, 1},
        {"a short flick to the right", 1, {{20, 0}, {40, 0}}, 0},
    };
    // The first two drags both end at -60, nearer to item 0 than to item 1, as halfway is -150.
    // Only the last movement differs, -5 against -30, and the longer one carries the choice on to
    // item 1.
    for (const DragCase& c : cases) {
        snap.CenterTo(c.from, false);
        strip.Drag(c.steps);
        EXPECT_FLOAT_EQ(strip.content.AnchoredPosition().y, 0.0f) << c.what << ": moved along x only";
        Settle();
        EXPECT_EQ(snap.CurrentElementIndex(), c.index) << c.what;
        EXPECT_FLOAT_EQ(ContentX(), -300.0f * static_cast<float>(c.index)) << c.what;
    }
}

TEST_F(FrameworkScrollRectSnap, TheContentFollowsTheDragAndGlidesOnlyAfterRelease) {
    strip.ui.Step();
    ASSERT_TRUE(strip.ui.events.InjectPointerDown(strip.centre));
    // The first move starts the drag and the second leaves the content at the full distance from
    // the press, -200.
    strip.ui.events.InjectPointerMove(strip.centre + Vector2(-195, 30));
    strip.ui.events.InjectPointerMove(strip.centre + Vector2(-200, 30));
    EXPECT_TRUE(snap.IsDragging());
    // Several frames pass with the pointer still down: a snap working during the drag would pull
    // the content on toward -300.
    strip.ui.Step(3);
    EXPECT_FLOAT_EQ(ContentX(), -200.0f) << "held where the finger is";
    strip.ui.events.InjectPointerUp(strip.centre + Vector2(-200, 30));
    EXPECT_FALSE(snap.IsDragging());
    // One frame after release the content is between the release point and item 1, so it glides
    // and does not jump.
    strip.ui.Step();
    EXPECT_GT(ContentX(), -300.0f);
    EXPECT_LT(ContentX(), -200.0f);
}

TEST_F(FrameworkScrollRectSnap, AOneStepDragMovesExactlyOneItemUnlessItsLastMovementIsShort) {
    snap.SetTransitionMode(TransitionMode::OneStep);
    strip.ui.Step();
    struct StepCase {
        const char* what;
        int from;
        std::vector<Vector2> steps;
        int index;
    };
    const StepCase cases[] = {
        {"left", 2, {{-20, 0}, {-40, 0}}, 3},
        {"right", 2, {{20, 0}, {40, 0}}, 1},
        {"far left, still one", 2, {{-20, 0}, {-500, 0}, {-40, 0}}, 3},
        {"far left, ending slowly on the nearest", 2, {{-20, 0}, {-500, 0}, {-5, 0}}, 4},
        {"short", 2, {{-20, 0}, {-5, 0}}, 2},
        {"not before the first", 0, {{20, 0}, {40, 0}}, 0},
        {"not past the last", 4, {{-20, 0}, {-40, 0}}, 4},
    };
    // From item 2 at -600, the long drag of -560 ends at -1160, nearest to item 4, yet its last
    // movement of -40 makes it a single step to item 3. Ending with -5 instead, the drag stops at
    // -1125 and the nearest item, 4, is taken.
    for (const StepCase& c : cases) {
        snap.CenterTo(c.from, false);
        strip.Drag(c.steps);
        Settle();
        EXPECT_EQ(snap.CurrentElementIndex(), c.index) << c.what;
        EXPECT_FLOAT_EQ(ContentX(), -300.0f * static_cast<float>(c.index)) << c.what;
    }
}

TEST(FrameworkScrollRectSnapVertical, DragsMoveTheContentAlongYAndAnUpwardStepBringsTheNextItem) {
    snap_test::SnapStrip strip(Direction::Vertical);
    strip.snap.SetTransitionMode(TransitionMode::OneStep);
    // Without smoothing the single frame after release is enough to reach the item.
    strip.snap.SetSmoot(0.0f);
    strip.ui.Step();

    ASSERT_TRUE(strip.ui.events.InjectPointerDown(strip.centre));
    strip.ui.events.InjectPointerMove(strip.centre + Vector2(30, 20));
    // The content takes the 60 along y and none of the 40 along x. The last movement, 40 upward,
    // is long enough for one step, to item 1 at +300.
    strip.ui.events.InjectPointerMove(strip.centre + Vector2(40, 60));
    ui_test::ExpectNear(strip.content.AnchoredPosition(), {0, 60});
    strip.ui.events.InjectPointerUp(strip.centre + Vector2(40, 60));
    strip.ui.Step();
    EXPECT_EQ(strip.snap.CurrentElementIndex(), 1);
    ui_test::ExpectNear(strip.content.AnchoredPosition(), {0, 300});
}

} // namespace
