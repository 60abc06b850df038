/*
 * Drives a UI panel through opening and closing frame by frame and checks its state, canvas group,
 * animator and the order of its events. A scene struct builds the panel together with a journal
 * that listens to it; the fixture inherits that struct, while the table test makes a new one for
 * each case. Open and Close take effect when a frame is stepped, so the tests call, step and then
 * compare. Longer waits go through StepUntil, whose frame count times the frame length is compared
 * with the expected duration.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/core/object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_scene.h"
#include "framework/ui/ui_panel.h"
#include "support/animated_ui.h"

namespace {

using Quillon::UI::UIPanel;
using Quillon::UI::UIPanelState;
using test_support::Frame;
using test_support::PanelAnimationSeconds;
using test_support::StepUntil;

// The panel's events and callbacks, in the order they came.
struct Journal {
    std::vector<std::string> lines;

    void Listen(UIPanel& panel) {
        panel.OnOpening().AddListener(Note("opening"));
        panel.OnOpened().AddListener(Note("opened"));
        panel.OnClosing().AddListener(Note("closing"));
        panel.OnClosed().AddListener(Note("closed"));
    }
    // The closure keeps a pointer to this journal, so the journal must stay in place for as long
    // as the panel can call it. The same note serves as an event listener or as a call's callback,
    // which puts both into one ordered list.
    std::function<void()> Note(std::string line) {
        return [this, line] { lines.push_back(line); };
    }
};

// One panel and its journal.
struct PanelScene {
    PanelScene() { journal.Listen(panel); }

    // A failed ASSERT_GT returns from this helper alone; the calling test runs on.
    void OpenFully() {
        panel.Open();
        ASSERT_GT(StepUntil([this] { return panel.State() == UIPanelState::Opened; }), 0);
    }
    void CloseFully() {
        panel.Close();
        ASSERT_GT(StepUntil([this] { return panel.State() == UIPanelState::Closed; }), 0);
    }

    // Declaration order counts: the object comes from the scene, and the panel and component
    // references come from the object, so each member must follow the one it is built from.
    ui_test::UiScene ui;
    engine::GameObject& object = ui.scene.CreateGameObject("Panel");
    UIPanel& panel = test_support::AddPanel(object);
    engine::Animator& animator = *object.GetComponent<engine::Animator>();
    engine::CanvasGroup& group = *object.GetComponent<engine::CanvasGroup>();
    Journal journal;
};

// GoogleTest builds the fixture anew for each test, so neither the panel's state nor the journal
// carries over.
class UIPanelTest : public ::testing::Test, public PanelScene {};

TEST_F(UIPanelTest, StartsClosedAndHiddenWhateverTheSceneShows) {
    EXPECT_EQ(panel.State(), UIPanelState::Closed);
    EXPECT_FALSE(panel.IsOpen());
    EXPECT_EQ(group.Alpha(), 0.0f);
    EXPECT_FALSE(group.BlocksRaycasts());
    EXPECT_FALSE(animator.IsEnabled());
}

TEST_F(UIPanelTest, OpensFromTheNextFrameUntilItsAnimationHasPlayed) {
    panel.Open(journal.Note("callback"));
    EXPECT_EQ(panel.State(), UIPanelState::Closed) << "the call only starts the routine";

    ui.Step();
    EXPECT_EQ(panel.State(), UIPanelState::Opening);
    EXPECT_TRUE(panel.IsOpen());
    // The first frame starts the animation without having raised the alpha, yet raycasts are
    // blocked already.
    EXPECT_EQ(group.Alpha(), 0.0f);
    EXPECT_TRUE(group.BlocksRaycasts());
    EXPECT_TRUE(animator.IsEnabled());
    EXPECT_TRUE(test_support::Plays(animator, "Open"));
    EXPECT_EQ(journal.lines, std::vector<std::string>{"opening"});

    const int frames = StepUntil([this] { return panel.State() == UIPanelState::Opened; });
    // Counting starts after the frame that entered Opening, and two frames of slack absorb that
    // and the rounding to whole frames.
    EXPECT_NEAR(static_cast<float>(frames) * Frame, PanelAnimationSeconds, 2.0f * Frame);
    EXPECT_EQ(group.Alpha(), 1.0f);
    EXPECT_TRUE(group.BlocksRaycasts());
    EXPECT_FALSE(animator.IsEnabled());
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"opening", "opened", "callback"}));
}

TEST_F(UIPanelTest, ClosesLikeItOpensAndEndsTransparent) {
    OpenFully();
    journal.lines.clear();
    panel.Close(journal.Note("callback"));
    EXPECT_EQ(panel.State(), UIPanelState::Opened);

    ui.Step();
    EXPECT_EQ(panel.State(), UIPanelState::Closing);
    EXPECT_EQ(group.Alpha(), 1.0f);
    // Raycasts pass through from the start of closing, while the panel is still fully opaque.
    EXPECT_FALSE(group.BlocksRaycasts());
    EXPECT_TRUE(animator.IsEnabled());
    EXPECT_TRUE(test_support::Plays(animator, "Close"));

    const int frames = StepUntil([this] { return panel.State() == UIPanelState::Closed; });
    EXPECT_NEAR(static_cast<float>(frames) * Frame, PanelAnimationSeconds, 2.0f * Frame);
    EXPECT_EQ(group.Alpha(), 0.0f);
    EXPECT_FALSE(animator.IsEnabled());
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"closing", "closed", "callback"}));
}

TEST_F(UIPanelTest, TheStateWaitsOutTheDelay) {
    panel.Open(0.5f);
    // Stops at the first state other than Closed, so the count measures the delay without the
    // animation.
    const int frames = StepUntil([this] { return panel.State() != UIPanelState::Closed; });
    EXPECT_EQ(panel.State(), UIPanelState::Opening);
    EXPECT_NEAR(static_cast<float>(frames) * Frame, 0.5f, 1.5f * Frame);
}

TEST_F(UIPanelTest, TheSpeedsSetTheAnimatorWhileItPlays) {
    panel.SetOpenSpeed(2.0f);
    panel.SetCloseSpeed(0.5f);
    panel.Open();
    ui.Step();
    EXPECT_EQ(animator.Speed(), 2.0f);
    const int opening = StepUntil([this] { return panel.State() == UIPanelState::Opened; });
    // Speed 2 halves the playing time; speed 0.5, checked below, doubles it.
    EXPECT_NEAR(static_cast<float>(opening) * Frame, PanelAnimationSeconds / 2.0f, 2.0f * Frame);
    panel.Close();
    ui.Step();
    EXPECT_EQ(animator.Speed(), 0.5f);
    const int closing = StepUntil([this] { return panel.State() == UIPanelState::Closed; });
    EXPECT_NEAR(static_cast<float>(closing) * Frame, PanelAnimationSeconds * 2.0f, 2.0f * Frame);
}

TEST(UIPanel, CallsInTheWrongStateAreIgnored) {
    struct Case {
        const char* name;
        // Brings a fresh scene into the state under test. The call that must change nothing
        // follows, and events is the whole journal expected at the end, including what reaching
        // the state produced.
        std::function<void(PanelScene&)> reach;
        std::function<void(UIPanel&)> call;
        std::vector<std::string> events;
    };
    const std::vector<Case> cases = {
        {"open while opening", [](PanelScene& t) { t.panel.Open(); t.ui.Step(); },
         [](UIPanel& p) { p.Open(); }, {"opening", "opened"}},
        {"open while opened", [](PanelScene& t) { t.OpenFully(); }, [](UIPanel& p) { p.Open(); },
         {"opening", "opened"}},
        {"close while closed", [](PanelScene&) {}, [](UIPanel& p) { p.Close(); }, {}},
        {"close while closing",
         [](PanelScene& t) {
             t.OpenFully();
             t.panel.Close();
             t.ui.Step();
         },
         [](UIPanel& p) { p.Close(); }, {"opening", "opened", "closing", "closed"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PanelScene fresh;
        c.reach(fresh);
        c.call(fresh.panel);
        // Sixty frames let a running animation end and give a wrongly started second one time to
        // leave its events in the journal.
        fresh.ui.Step(60);
        EXPECT_EQ(fresh.journal.lines, c.events);
    }
}

TEST_F(UIPanelTest, ACallbackRunsOnceAndOnlyForItsOwnCall) {
    int calls = 0;
    panel.Open([&calls] { ++calls; });
    ASSERT_GT(StepUntil([this] { return panel.State() == UIPanelState::Opened; }), 0);
    CloseFully();
    // This second opening passes no callback, so a count of 2 would mean the first call's callback
    // had been kept.
    OpenFully();
    EXPECT_EQ(calls, 1);
}

TEST_F(UIPanelTest, SwitchOpensAClosedPanelAndClosesAnOpenOne) {
    panel.Switch();
    ui.Step();
    EXPECT_EQ(panel.State(), UIPanelState::Opening);
    ui.Step(30);
    ASSERT_EQ(panel.State(), UIPanelState::Opened);
    panel.Switch();
    ui.Step();
    EXPECT_EQ(panel.State(), UIPanelState::Closing);
}

TEST_F(UIPanelTest, OpenRoutineOpensEvenAnOpenPanelAndEndsWithTheOpening) {
    OpenFully();
    journal.lines.clear();
    auto& waiter = ui.scene.CreateGameObject("Caller").AddComponent<test_support::RoutineWaiter>();
    // Unlike Open, the routine acts on an opened panel too: the state goes back to Opening and
    // both events are raised again.
    waiter.Await([this] { return panel.OpenRoutine(); });
    EXPECT_EQ(journal.lines, std::vector<std::string>{}) << "it waits no delay, but a frame all the same";
    ui.Step();
    EXPECT_EQ(panel.State(), UIPanelState::Opening);
    StepUntil([this] { return panel.State() == UIPanelState::Opened; });
    EXPECT_TRUE(waiter.done);
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"opening", "opened"}));
}

TEST_F(UIPanelTest, ACallerStopsWaitingWhenThePanelIsDestroyed) {
    auto& waiter = ui.scene.CreateGameObject("Caller").AddComponent<test_support::RoutineWaiter>();
    waiter.Await([this] { return panel.OpenRoutine(); });
    ui.Step(3);
    ASSERT_EQ(panel.State(), UIPanelState::Opening);
    // Destroying the object in mid-opening must still release the waiter, within ten frames, and
    // must not raise the opened event. The panel, animator and group references belong to the
    // destroyed object, so the test reads just the waiter and the journal from here on.
    engine::Object::Destroy(object);
    EXPECT_GT(StepUntil([&waiter] { return waiter.done; }, 10), 0);
    EXPECT_EQ(journal.lines, std::vector<std::string>{"opening"});
}

TEST(UIPanelWithoutAnimator, OpensAndClosesWithinTheFrameItsAnimationWouldStart) {
    ui_test::UiScene ui;
    engine::GameObject& object = ui.scene.CreateGameObject("Panel");
    auto& group = object.AddComponent<engine::CanvasGroup>();
    auto& panel = object.AddComponent<UIPanel>();
    // With no animation to wait for, one step goes all the way to Opened and full alpha; closing
    // likewise ends within one step.
    panel.Open();
    ui.Step();
    EXPECT_EQ(panel.State(), UIPanelState::Opened);
    EXPECT_EQ(group.Alpha(), 1.0f);
    panel.Close();
    ui.Step();
    EXPECT_EQ(panel.State(), UIPanelState::Closed);
    EXPECT_EQ(group.Alpha(), 0.0f);
}

} // namespace
