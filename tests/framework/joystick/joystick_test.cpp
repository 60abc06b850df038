/*
 * Feeds pointer presses, drags and releases, and keyboard directions, to an on-screen joystick,
 * and checks the direction it reports and where its base and knob end up. Settings are authored
 * first, then Begin steps one frame so the joystick starts with them, and only then does input
 * follow. Pointer positions are offsets from the screen's centre, so with a base radius of 100 the
 * expected numbers can be read off directly. The fixed, floating and dynamic kinds are covered, as
 * are scaled and world-space canvases.
 */
#include "framework/joystick/joystick.h"

#include <gtest/gtest.h>

#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_scene.h"
#include "support/test_support.h"

namespace {

using engine::RectTransform;
using engine::Vector2;
using Quillon::AxisOptions;
using Quillon::Joystick;
using Quillon::JoystickType;
using ui_test::At;
using ui_test::ExpectNear;

// A 600 × 600 touch area in the middle of the screen with a base of radius 100 at its centre, so
// one base radius is 100 screen pixels while the screen matches the canvas's reference size.
class FrameworkJoystick : public ::testing::Test {
protected:
    ui_test::UiScene ui;
    engine::Canvas& canvas = ui.MakeCanvas("Canvas");
    RectTransform& area = ui.Element("JoystickArea", canvas, At({0, 0}, {600, 600}));
    RectTransform& base = ui.Element("Base", area, At({0, 0}, {200, 200}));
    RectTransform& knob = ui.Element("Knob", base, At({0, 0}, {80, 80}));
    Joystick& joystick = area.GetGameObject().AddComponent<Joystick>();
    // Not constant, because a test that changes the screen size has to move it to the new middle.
    Vector2 centre{540.0f, 960.0f};

    void SetUp() override {
        // Gives the area a graphic for the pointer to hit; Press asserts that something took the
        // press.
        area.GetGameObject().AddComponent<engine::Image>();
        joystick.SetBackground(base.SelfRef<RectTransform>());
        joystick.SetHandle(knob.SelfRef<RectTransform>());
    }

    // Runs the joystick's start, after a test has authored its settings.
    void Begin() { ui.Step(); }

    // Pointer positions are offsets from the screen's centre.
    void Press(const Vector2& offset) { ASSERT_TRUE(ui.events.InjectPointerDown(centre + offset)); }
    void MoveTo(const Vector2& offset) { ui.events.InjectPointerMove(centre + offset); }
    void Release(const Vector2& offset) { ui.events.InjectPointerUp(centre + offset); }

    [[nodiscard]] bool BaseShown() const { return base.GetGameObject().ActiveSelf(); }
};

TEST_F(FrameworkJoystick, DirectionIsTheDragInBaseRadiiAtMostOneLongAndTheKnobStopsAtTheHandleRange) {
    joystick.SetHandleRange(-0.5f);
    Begin();
    EXPECT_FLOAT_EQ(joystick.HandleRange(), 0.5f) << "stored as its absolute value";

    // There is no dead zone: 3 pixels over a radius of 100 already give 0.03.
    Press({3, 0});
    ExpectNear(joystick.Direction(), {0.03f, 0.0f});

    struct DragCase {
        Vector2 pointer;
        Vector2 direction;
        Vector2 knob;
    };
    // The knob lies at direction * 0.5 * 100. For (-300, 400) the length is 500, which is cut to
    // one radius, giving (-0.6, 0.8) and a knob at (-30, 40).
    const DragCase cases[] = {
        {{50, 0}, {0.5f, 0.0f}, {25, 0}},
        {{200, 0}, {1.0f, 0.0f}, {50, 0}},
        {{-300, 400}, {-0.6f, 0.8f}, {-30, 40}},
        {{-30, -40}, {-0.3f, -0.4f}, {-15, -20}},
    };
    // All cases belong to the one press above, so each result depends on where the pointer is and
    // not on how far it has just moved.
    for (const DragCase& c : cases) {
        MoveTo(c.pointer);
        SCOPED_TRACE(testing::Message() << "pointer " << c.pointer.x << ", " << c.pointer.y);
        ExpectNear(joystick.Direction(), c.direction);
        EXPECT_FLOAT_EQ(joystick.Horizontal(), c.direction.x);
        EXPECT_FLOAT_EQ(joystick.Vertical(), c.direction.y);
        ExpectNear(knob.AnchoredPosition(), c.knob);
    }
}

TEST_F(FrameworkJoystick, AxisOptionsReportOnlyTheirAxis) {
    Begin();
    struct AxisCase {
        AxisOptions axes;
        Vector2 pointer;
        Vector2 direction;
    };
    // The unused axis is dropped before the length is limited: (300, 400) becomes (3, 0) and then
    // (1, 0). Limiting first would leave 0.6.
    const AxisCase cases[] = {
        {AxisOptions::Horizontal, {0, 150}, {0.0f, 0.0f}},
        {AxisOptions::Horizontal, {60, 80}, {0.6f, 0.0f}},
        {AxisOptions::Horizontal, {300, 400}, {1.0f, 0.0f}},
        {AxisOptions::Vertical, {60, 80}, {0.0f, 0.8f}},
        {AxisOptions::Both, {60, 80}, {0.6f, 0.8f}},
    };
    for (const AxisCase& c : cases) {
        joystick.SetAxisOptions(c.axes);
        Press({0, 0});
        MoveTo(c.pointer);
        SCOPED_TRACE(testing::Message() << "axes " << static_cast<int>(c.axes) << ", pointer " << c.pointer.x << ", "
                                        << c.pointer.y);
        ExpectNear(joystick.Direction(), c.direction);
        // The handle range is left at its default here, and the knob travels a full radius of 100
        // units.
        ExpectNear(knob.AnchoredPosition(), c.direction * 100.0f);
        Release(c.pointer);
    }
}

TEST_F(FrameworkJoystick, ReleaseZeroesTheInputAtOnceAndAFixedBaseStaysAtItsHome) {
    base.SetAnchoredPosition({-150, -200});
    Begin();
    const Vector2 home{-150, -200};

    // Within the 600 by 600 area but away from the base, so the press is taken while a fixed base
    // stays where it was authored.
    Press({250, 100});
    ExpectNear(base.AnchoredPosition(), home, 1e-3f);
    MoveTo(home + Vector2(100, 0));
    ExpectNear(joystick.Direction(), {1, 0});

    Release(home + Vector2(100, 0));
    // Compared exactly, not within a tolerance: release sets zero and does not ease towards it. No
    // frame has been stepped.
    EXPECT_EQ(joystick.Direction(), Vector2(0.0f)) << "in the same frame";
    EXPECT_EQ(knob.AnchoredPosition(), Vector2(0.0f));
    ExpectNear(base.AnchoredPosition(), home);
    EXPECT_TRUE(BaseShown());
    EXPECT_TRUE(joystick.IsVisible());
}

TEST_F(FrameworkJoystick, SwitchingTheStickOffWhileHeldLetsGo) {
    Begin();
    Press({0, 0});
    MoveTo({100, 0});
    ExpectNear(joystick.Direction(), {1, 0});
    // No release is injected in this test, so switching off alone has to clear the held direction
    // and the knob.
    area.GetGameObject().SetActive(false);
    area.GetGameObject().SetActive(true);
    EXPECT_EQ(joystick.Direction(), Vector2(0.0f)) << "the lost release would otherwise walk the player on";
    EXPECT_EQ(knob.AnchoredPosition(), Vector2(0.0f));
}

TEST_F(FrameworkJoystick, AFloatingBaseJumpsToTheTouchAndWaitsAtItsAnchorAfterRelease) {
    joystick.SetJoystickType(JoystickType::Floating);
    Begin();

    Press({120, -80});
    ExpectNear(base.AnchoredPosition(), {120, -80});
    EXPECT_EQ(joystick.Direction(), Vector2(0.0f)) << "the touch is the base's centre";
    MoveTo({170, -80});
    ExpectNear(joystick.Direction(), {0.5f, 0.0f});

    Release({170, -80});
    // Back to the place it was authored at, not left where the touch had put it.
    EXPECT_EQ(base.AnchoredPosition(), Vector2(0.0f));
    EXPECT_TRUE(BaseShown()) << "not hidden without auto-hide";
}

TEST_F(FrameworkJoystick, ADynamicBaseIsPulledAlongByWhatTheDragExceedsTheThreshold) {
    joystick.SetJoystickType(JoystickType::Dynamic);
    Begin();
    struct PullCase {
        float threshold;
        Vector2 pointer;
        Vector2 base;
    };
    // The base moves by the part of the drag beyond the threshold, in radii. 150 pixels are 1.5,
    // so a threshold of 1 pulls it 0.5, or 50 units. A threshold of -2 counts as 2, which 1.5 does
    // not reach.
    const PullCase cases[] = {
        {1.0f, {150, 0}, {50, 0}},
        {1.0f, {0, -300}, {0, -200}},
        {-2.0f, {150, 0}, {0, 0}},
        {0.5f, {0, 100}, {0, 50}},
    };
    for (const PullCase& c : cases) {
        joystick.SetMoveThreshold(c.threshold);
        // The expected positions hold only if the base starts from the middle again, although the
        // previous case may have pulled it away.
        Press({0, 0});
        MoveTo(c.pointer);
        SCOPED_TRACE(testing::Message() << "threshold " << c.threshold << ", pointer " << c.pointer.x << ", "
                                        << c.pointer.y);
        ExpectNear(base.AnchoredPosition(), c.base);
        // In the last case the pulled base is 50 units from the pointer, yet the length is still
        // 1, so the direction comes from the distance before the pull.
        EXPECT_NEAR(glm::length(joystick.Direction()), 1.0f, 1e-5f);
        Release(c.pointer);
    }
    EXPECT_FLOAT_EQ(joystick.MoveThreshold(), 0.5f);
}

TEST_F(FrameworkJoystick, AnAutoHiddenBaseShowsOneDragAfterTheInputReachedTheVisibleMagnitudeAndHidesOnRelease) {
    joystick.SetJoystickType(JoystickType::Floating);
    joystick.SetAutoHide(true);
    joystick.SetVisibleMagnitude(0.2f);
    Begin();
    EXPECT_FALSE(BaseShown());
    EXPECT_FALSE(joystick.IsVisible());

    Press({0, 0});
    struct ShowCase {
        float pointerX;
        bool shown;
    };
    // The input before each drag: 0, 0.15, 0.25, ...
    const ShowCase cases[] = {{15, false}, {25, false}, {26, true}, {5, true}};
    // With a limit of 0.2, the drag to 25 still finds the earlier 0.15 and stays hidden, and the
    // drag to 26 finds 0.25 and shows the base. Dropping back to 5 does not hide it.
    for (const ShowCase& c : cases) {
        MoveTo({c.pointerX, 0});
        EXPECT_EQ(BaseShown(), c.shown) << c.pointerX;
        EXPECT_EQ(joystick.IsVisible(), c.shown) << c.pointerX;
    }
    Release({5, 0});
    EXPECT_FALSE(BaseShown());
    EXPECT_FALSE(joystick.IsVisible());
}

TEST_F(FrameworkJoystick, ScreenPixelsAreConvertedToCanvasUnitsOnAScaledCanvas) {
    // Half the reference resolution on both axes, so one canvas unit is half a pixel.
    ui.registry.SetScreenSize({540, 960});
    ASSERT_FLOAT_EQ(canvas.ScaleFactor(), 0.5f);
    centre = {270, 480};
    joystick.SetJoystickType(JoystickType::Floating);
    Begin();

    // 60 pixels / 0.5 are 120 canvas units, the base position expected next.
    Press({60, 0});
    ExpectNear(base.AnchoredPosition(), {120, 0});
    MoveTo({85, 0});
    // 25 pixels are half of a radius that is 50 pixels on this screen.
    ExpectNear(joystick.Direction(), {0.5f, 0.0f});
}

TEST_F(FrameworkJoystick, AWorldSpaceCanvasIsSeenThroughItsCameraFromTheFirstPressOn) {
    engine::GameObject& eye = ui.scene.CreateGameObject("Camera");
    auto& camera = eye.AddComponent<ui_test::OrthoCamera>();
    engine::GameObject& board = ui.scene.CreateGameObject("Board");
    // The test camera looks along +z, so the board is put in front of it.
    board.GetTransform().SetPosition({0, 0, 10});
    board.AddComponent<RectTransform>().SetSizeDelta({1080, 1920});
    auto& world = board.AddComponent<engine::Canvas>(engine::CanvasRenderMode::WorldSpace);
    world.SetWorldCamera(camera.SelfRef<engine::EventCamera>());
    // Moved before Begin, so the joystick is already under the world-space canvas when it starts.
    area.GetTransform().SetParent(&board.GetTransform(), false);
    joystick.SetJoystickType(JoystickType::Floating);
    Begin();

    // Through this camera 120 pixels are 1.2 world units. The expected position of 120 thus stands
    // for 100 canvas units to a world unit.
    Press({120, -80});
    ExpectNear(base.AnchoredPosition(), {120, -80});
    MoveTo({170, -80});
    ExpectNear(joystick.Direction(), {0.5f, 0.0f});
}

TEST_F(FrameworkJoystick, TheKeyboardDirectionIsReportedWhileNoPointerHoldsTheStick) {
    Begin();
    joystick.SetKeyboardDirection({1, 1});
    // A diagonal is limited to length one as a drag is: 1 / sqrt(2) = 0.70711 on both axes.
    ExpectNear(joystick.Direction(), {0.70711f, 0.70711f});

    Press({0, 0});
    EXPECT_EQ(joystick.Direction(), Vector2(0.0f)) << "the finger wins, even at rest";
    MoveTo({50, 0});
    ExpectNear(joystick.Direction(), {0.5f, 0.0f});
    Release({50, 0});
    // The keyboard direction was kept during the press, so it returns on release without being set
    // again.
    ExpectNear(joystick.Direction(), {0.70711f, 0.70711f});

    joystick.SetAxisOptions(AxisOptions::Vertical);
    joystick.SetKeyboardDirection({-1, 0.5f});
    // The x part is dropped before the length is limited, so y stays 0.5; limiting (-1, 0.5) first
    // would have left about 0.447.
    ExpectNear(joystick.Direction(), {0.0f, 0.5f});
    joystick.SetKeyboardDirection({0, 0});
    EXPECT_EQ(joystick.Direction(), Vector2(0.0f));
}

TEST(FrameworkJoystickOutsideACanvas, LogsThatItIsNotPlacedInsideACanvas) {
    // Created ahead of the scene, so that it covers both adding the component and its first frame.
    test_support::LogCapture log;
    ui_test::UiScene ui;
    engine::GameObject& loose = ui.scene.CreateGameObject("Loose");
    loose.AddComponent<RectTransform>();
    loose.AddComponent<Joystick>();
    ui.Step();
    EXPECT_TRUE(log.Has(engine::LogLevel::Error, {"The Joystick is not placed inside a canvas"}));
}

} // namespace
