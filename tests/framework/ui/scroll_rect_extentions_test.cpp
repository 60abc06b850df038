/*
 * Checks the maths and the motion of centring a scroll view on a point or an item of its content.
 * CalculateFocusedScrollPosition turns a content point into a normalized scroll position, the
 * Focus functions apply it at once, and the routines ease towards it over several frames. On each
 * axis the position is (point - half the view) / (content - view), held between 0 and 1.
 */
#include "framework/ui/scroll_rect_extentions.h"

#include <gtest/gtest.h>

#include "engine/core/runtime.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/ui_scene.h"

namespace {

using engine::RectTransform;
using engine::Vector2;
using ui_test::At;
using ui_test::ExpectNear;
using ui_test::Placement;
namespace Extentions = Quillon::UI::ScrollRectExtentions;

// A 300 × 300 view in the middle of the screen over a 1200 × 900 content hanging from its top-left
// corner, with an item whose centre is 750 right of and 300 above the content's lower-left corner.
class FrameworkScrollRectExtentions : public ::testing::Test {
protected:
    ui_test::UiScene ui;
    engine::Canvas& canvas = ui.MakeCanvas("Canvas");
    engine::Image& view = ui.Add<engine::Image>("View", canvas, At({0, 0}, {300, 300}));
    engine::ScrollRect& scroll = view.GetGameObject().AddComponent<engine::ScrollRect>();
    RectTransform& content = ui.Element("Content", view, Placement{{0, 1}, {0, 1}, {0, 1}, {0, 0}, {1200, 900}});
    RectTransform& item = ui.Element("Item", content, Placement{{0, 0}, {0, 0}, {0.5f, 0.5f}, {750, 300}, {100, 100}});
    const Vector2 centre{540.0f, 960.0f};

    void SetUp() override {
        // The content hangs below the view, so it is assigned here, once both exist; the step then
        // lets the layout settle.
        scroll.SetContent(content.SelfRef<RectTransform>());
        ui.Step();
    }
};

TEST_F(FrameworkScrollRectExtentions, TheFocusedPositionCentresThePointOnEachAxisThatScrollsAndDoesNotFit) {
    ExpectNear(scroll.NormalizedPosition(), {0, 1});
    struct FocusCase {
        const char* what;
        Vector2 point;
        float scale;
        bool horizontal;
        float width;
        Vector2 position;
    };
    // For "middle", (600 - 150) / (1200 - 300) = 0.5 and (450 - 150) / (900 - 300) = 0.5. At scale
    // 0.5 the content is 600 × 450 and the point lies at (300, 225), which again gives 0.5 on both
    // axes. A width of 250 fits the view of 300, so x is 0.
    const FocusCase cases[] = {
        {"middle", {600, 450}, 1.0f, true, 1200, {0.5f, 0.5f}},
        {"before the start", {100, 100}, 1.0f, true, 1200, {0, 0}},
        {"past the end", {1200, 900}, 1.0f, true, 1200, {1, 1}},
        {"scaled content", {600, 450}, 0.5f, true, 1200, {0.5f, 0.5f}},
        {"not scrolling sideways", {600, 450}, 1.0f, false, 1200, {0, 0.5f}},
        {"fitting sideways", {600, 450}, 1.0f, true, 250, {0, 0.5f}},
    };
    for (const FocusCase& c : cases) {
        // Every case sets scale, width and scrolling anew, since the cases share one scene.
        content.GetTransform().SetLocalScale({c.scale, c.scale, 1});
        content.SetSizeDelta({c.width, 900});
        scroll.SetHorizontal(c.horizontal);
        SCOPED_TRACE(c.what);
        ExpectNear(Extentions::CalculateFocusedScrollPosition(scroll, c.point), c.position);
    }
}

TEST_F(FrameworkScrollRectExtentions, FocusingOnAnItemPutsItInTheMiddleOfTheView) {
    // (750 - 150) / 900 = 2/3 and (300 - 150) / 600 = 0.25.
    ExpectNear(Extentions::CalculateFocusedScrollPosition(scroll, item), {2.0f / 3.0f, 0.25f});
    Extentions::FocusOnItem(scroll, item);
    ExpectNear(ui_test::ScreenCentre(item), centre);

    Extentions::FocusAtPoint(scroll, {150, 750});
    ExpectNear(scroll.NormalizedPosition(), {0, 1});
}

TEST_F(FrameworkScrollRectExtentions, TheRoutinesEaseOutAndArriveExactlyAfterOneOverSpeedSeconds) {
    // Speed 2 means half a second, or 30 frames. At frame 15 three quarters of the way from (0, 1)
    // to (2/3, 0.25) is done: x = 0.5 and y = 1 - 0.75 × 0.75 = 0.4375.
    const engine::RoutineHandle routine = scroll.StartRoutine(Extentions::FocusOnItemRoutine(scroll, item, 2.0f));
    ui.Step(15);
    // Halfway through the time, three quarters of the way: 1 - (1 - 0.5)².
    ExpectNear(scroll.NormalizedPosition(), {0.5f, 0.4375f});
    // 31 frames in all, one more than the routine needs, so it has also had time to finish.
    ui.Step(16);
    ExpectNear(scroll.NormalizedPosition(), {2.0f / 3.0f, 0.25f}, 1e-6f);
    EXPECT_FALSE(ui.runtime.Routines().IsRunning(routine));

    // Speed 4 takes 15 frames, and again one is added.
    scroll.StartRoutine(Extentions::FocusAtPointRoutine(scroll, {150, 750}, 4.0f));
    ui.Step(16);
    ExpectNear(scroll.NormalizedPosition(), {0, 1}, 1e-6f);
}

TEST_F(FrameworkScrollRectExtentions, ALerpEndsWhenItsViewIsDestroyed) {
    // The routine runs on an object of its own. Destroying the view thus doesn't stop it through
    // its owner; it has to notice the loss and end itself.
    auto& runner = ui.scene.CreateGameObject("Runner").AddComponent<engine::Image>();
    const engine::RoutineHandle routine =
        runner.StartRoutine(Extentions::LerpToScrollPositionRoutine(scroll, {1, 0}, 1.0f));
    ui.Step();
    EXPECT_TRUE(ui.runtime.Routines().IsRunning(routine));
    ui.runtime.Scenes().Destroy(view.GetGameObject());
    ui.Step(2);
    EXPECT_FALSE(ui.runtime.Routines().IsRunning(routine));
}

} // namespace
