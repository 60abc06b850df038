/*
 * Checks where a popup places its body and arrow around a target, and when it follows, flips or
 * closes. The fixture builds a canvas with a target and a popup hierarchy, and the tests move the
 * target, open the popup and read back the body's box and the arrow that shows. Positions are in
 * canvas units from the centre, so x runs from -540 to 540 and y from -960 to 960, while pointer
 * presses use screen coordinates. Tests that loop over cases reuse one popup, so each pass closes
 * it and steps until the next can open it again.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "engine/ui/ui_scene.h"
#include "framework/ui/ui_panel.h"
#include "framework/ui/ui_popup.h"
#include "support/animated_ui.h"

namespace {

using Quillon::UI::UIPanelState;
using Quillon::UI::UIPopup;
using Quillon::UI::UIPopupDirection;
using ui_test::At;
using ui_test::BoxInParent;

// With the anchors on the parent's opposite corners, a zero sizeDelta adds nothing to the parent's
// size, so the element fills its parent.
ui_test::Placement Stretched() {
    ui_test::Placement placement;
    placement.anchorMin = {0.0f, 0.0f};
    placement.anchorMax = {1.0f, 1.0f};
    placement.sizeDelta = {0.0f, 0.0f};
    return placement;
}

// A popup over the whole 1080 × 1920 canvas (its space has the origin at the screen's centre), with a
// 300 × 200 body, 40 × 20 arrows above and below it, 20 × 40 arrows beside it, and a 100 × 100 target.
class UIPopupTest : public ::testing::Test {
protected:
    UIPopupTest() {
        engine::Canvas& canvas = ui.MakeCanvas("Canvas");
        target = &ui.Element("Target", canvas, At({0.0f, 0.0f}, {100.0f, 100.0f}));
        engine::RectTransform& element = ui.Element("Popup", canvas, Stretched());
        body = &ui.Element("Body", element, At({0.0f, 0.0f}, {300.0f, 200.0f}));
        engine::RectTransform& arrowsRoot = ui.Element("Arrows", *body, Stretched());
        engine::RectTransform& horizontal = ui.Element("Horizontal Area", arrowsRoot, Stretched());
        engine::RectTransform& vertical = ui.Element("Vertical Area", arrowsRoot, Stretched());
        // The order of creation fixes the indices: arrows[0] is "Arrow Bot", the one that shows
        // when the body stands above the target.
        for (const char* name : {"Arrow Bot", "Arrow Top"}) {
            arrows.push_back(&ui.Element(name, horizontal, At({0.0f, 0.0f}, {40.0f, 20.0f})));
        }
        for (const char* name : {"Arrow Right", "Arrow Left"}) {
            arrows.push_back(&ui.Element(name, vertical, At({0.0f, 0.0f}, {20.0f, 40.0f})));
        }
        // The popup is handed nothing but its object, so the panel and the child elements are in
        // place before it is added.
        test_support::AddPanel(element.GetGameObject());
        popup = &element.GetGameObject().AddComponent<UIPopup>();
    }

    void MoveTarget(const engine::Vector2& position) { target->SetAnchoredPosition(position); }

    // The one arrow showing, or "" when it is not exactly one.
    [[nodiscard]] std::string ShownArrow() const {
        std::string shown;
        int count = 0;
        for (const engine::RectTransform* arrow : arrows) {
            if (arrow->GetGameObject().ActiveSelf()) {
                shown = arrow->GetGameObject().Name();
                ++count;
            }
        }
        return count == 1 ? shown : "";
    }

    ui_test::UiScene ui;
    engine::RectTransform* target = nullptr;
    engine::RectTransform* body = nullptr;
    std::vector<engine::RectTransform*> arrows;
    UIPopup* popup = nullptr;
};

TEST_F(UIPopupTest, StandsOnTheRequestedSideOrFlipsWhenItWouldLeaveTheScreen) {
    struct Case {
        const char* name;
        UIPopupDirection requested;
        engine::Vector2 target;
        const char* arrow;
        UIPopupDirection shown;
    };
    const std::vector<Case> cases = {
        {"top with room", UIPopupDirection::Top, {0.0f, 0.0f}, "Arrow Bot", UIPopupDirection::Top},
        {"top at the top edge", UIPopupDirection::Top, {0.0f, 850.0f}, "Arrow Top", UIPopupDirection::Bot},
        {"bottom with room", UIPopupDirection::Bot, {0.0f, 0.0f}, "Arrow Top", UIPopupDirection::Bot},
        {"bottom at the bottom edge", UIPopupDirection::Bot, {0.0f, -850.0f}, "Arrow Bot", UIPopupDirection::Top},
        {"left with room", UIPopupDirection::Left, {0.0f, 0.0f}, "Arrow Right", UIPopupDirection::Left},
        {"left at the left edge", UIPopupDirection::Left, {-450.0f, 0.0f}, "Arrow Left", UIPopupDirection::Right},
        {"right with room", UIPopupDirection::Right, {0.0f, 0.0f}, "Arrow Left", UIPopupDirection::Right},
        {"right at the right edge", UIPopupDirection::Right, {450.0f, 0.0f}, "Arrow Right", UIPopupDirection::Left},
    };
    // Half the target plus half the arrow between them.
    constexpr float Gap = 60.0f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MoveTarget(c.target);
        popup->Open(*target, c.requested);
        // The first pass checks the placement straight after Open, before a frame has run; the
        // second checks that five frames of following leave it unchanged.
        for (int frame = 0; frame < 2; ++frame) {
            EXPECT_EQ(ShownArrow(), c.arrow);
            // A flip changes where the body stands but not the direction reported, which stays the
            // requested one.
            EXPECT_EQ(popup->Direction(), c.requested);
            const engine::Rect box = BoxInParent(*body);
            // Compares the body edge that faces the target. Top with the target at y 0 puts the
            // bottom edge at 60. With the target at 850 the body would reach 850 + 60 + 200 =
            // 1110, past 960, so it flips and its top edge lies at 790.
            switch (c.shown) {
            case UIPopupDirection::Top: EXPECT_NEAR(box.y, c.target.y + Gap, 1e-3f); break;
            case UIPopupDirection::Bot: EXPECT_NEAR(box.Max().y, c.target.y - Gap, 1e-3f); break;
            case UIPopupDirection::Left: EXPECT_NEAR(box.Max().x, c.target.x - Gap, 1e-3f); break;
            case UIPopupDirection::Right: EXPECT_NEAR(box.x, c.target.x + Gap, 1e-3f); break;
            }
            ui.Step(5);
        }
        popup->Close();
        // Gives the closing time to end before the next case opens the same popup.
        ui.Step(30);
    }
}

TEST_F(UIPopupTest, GoesBackToTheRequestedSideOnceThereIsRoom) {
    MoveTarget({0.0f, 850.0f});
    popup->Open(*target, UIPopupDirection::Top);
    ui.Step(20);
    ASSERT_EQ(ShownArrow(), "Arrow Top");
    EXPECT_LT(BoxInParent(*body).Max().y, 850.0f) << "below the target";
    MoveTarget({0.0f, 0.0f});
    // One frame is enough: the side is chosen again from the target's new position while the popup
    // stays open.
    ui.Step();
    EXPECT_EQ(ShownArrow(), "Arrow Bot");
    EXPECT_GT(BoxInParent(*body).y, 0.0f) << "above the target";
}

TEST_F(UIPopupTest, TheBodyStaysInsideThePopupsRectangle) {
    for (const float x : {480.0f, -480.0f}) {
        SCOPED_TRACE(x);
        MoveTarget({x, 0.0f});
        popup->Open(*target, UIPopupDirection::Top);
        const engine::Rect box = BoxInParent(*body);
        // Centred on x 480 the body would span 330 to 630, so it is pushed back until its right
        // edge meets 540. The target at -480 mirrors this on the left.
        EXPECT_NEAR(x > 0.0f ? box.Max().x : box.x, x > 0.0f ? 540.0f : -540.0f, 1e-3f);
        popup->Close();
        ui.Step(30);
    }
}

TEST_F(UIPopupTest, TheArrowSlidesAlongTheBodyTowardTheTarget) {
    struct Case {
        float targetX;
        // The arrow's offset from the body's middle: under the target while it can be.
        float arrowOffset;
    };
    // The body is held at x 390 at most; the arrow can slide (300 - 40) / 2 = 130 either way.
    for (const Case& c : std::vector<Case>{{0.0f, 0.0f}, {480.0f, 90.0f}, {530.0f, 130.0f}}) {
        SCOPED_TRACE(c.targetX);
        MoveTarget({c.targetX, 0.0f});
        popup->Open(*target, UIPopupDirection::Top);
        ui.Step(3);  // the arrow follows where the body was placed the frame before
        const engine::RectTransform& arrow = *arrows[0];
        // With the target at 480 and the body held at 390 the offset is 480 - 390 = 90. At 530 it
        // would be 140, so it stops at the limit of 130.
        EXPECT_NEAR(arrow.GetTransform().Position().x - body->GetTransform().Position().x, c.arrowOffset, 1e-3f);
        popup->Close();
        ui.Step(30);
    }
}

TEST_F(UIPopupTest, AHeldPressOutsideTheBodyClosesAnAutoClosingPopup) {
    struct Case {
        const char* name;
        bool autoClose;
        // In screen coordinates, where the canvas centre is (540, 960). That puts the body's lower
        // edge at 960 + 60 = 1020.
        engine::Vector2 press;
        bool closes;
    };
    // The body spans screen x 390..690 and y 1020..1220 above the centred target.
    const std::vector<Case> cases = {
        {"outside", true, {100.0f, 100.0f}, true},
        {"inside", true, {540.0f, 1100.0f}, false},
        {"outside, without auto-close", false, {100.0f, 100.0f}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        popup->SetAutoClose(c.autoClose);
        popup->Open(*target, UIPopupDirection::Top);
        ui.Step(20);
        // The press has to meet a fully opened panel, so a wait that proves too short stops the
        // test here.
        ASSERT_EQ(popup->Panel()->State(), UIPanelState::Opened);
        ui.events.InjectPointerDown(c.press);
        // The pointer stays down for two frames, and the release comes before the state is read.
        ui.Step(2);
        ui.events.InjectPointerUp(c.press);
        // Comparing two booleans covers both outcomes: Closing is required where closes is true
        // and ruled out where it is false.
        EXPECT_EQ(popup->Panel()->State() == UIPanelState::Closing, c.closes);
        popup->Close();
        ui.Step(30);
    }
}

TEST_F(UIPopupTest, FollowsItsTargetOnlyFromTheStartOfOpeningToTheStartOfClosing) {
    // The enabled flag shows whether the popup is following: off before opening, on from the first
    // frame of opening, off again from the first frame of closing.
    EXPECT_FALSE(popup->IsEnabled());
    popup->Open(*target, UIPopupDirection::Top);
    ui.Step();
    EXPECT_TRUE(popup->IsEnabled());
    ui.Step(20);
    popup->Close();
    ui.Step();
    EXPECT_FALSE(popup->IsEnabled());
    const float bodyY = BoxInParent(*body).y;
    MoveTarget({0.0f, 300.0f});
    ui.Step();
    // The target moved after closing had begun, so a body that still followed it would have
    // changed its height here.
    EXPECT_EQ(BoxInParent(*body).y, bodyY);
}

} // namespace
