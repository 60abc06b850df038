/*
 * Plays the start of the game along both passages, through the loading screen and straight in, and
 * checks what each leaves behind. The fixture holds the clock still, records notifications and
 * sets the screen size before a test calls Begin; the tests then step frames until the game scene
 * is active and any loading screen has closed. One case follows the screen's opening, fill and
 * closing, another confirms that the direct passage makes no screen, and a parameterised one
 * checks the reminder as focus is lost and regained on either passage.
 */
#include "content/loader_scene.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content/content_folder.h"
#include "content/design_data_loader.h"
#include "content/game_scene.h"
#include "content/loader_scene_progress_bar.h"
#include "content/loader_scene_screen.h"
#include "engine/core/application.h"
#include "engine/core/resources.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/platform/date_time.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_registry.h"
#include "engine/ui/text.h"
#include "framework/notification/game_notification_manager.h"
#include "framework/notification/recording_notifications.h"
#include "framework/ui/scene_loader_canvas.h"
#include "framework/ui/ui_panel.h"
#include "game/characters/character_controller.h"
#include "game/services/init_controller.h"
#include "support/scoped_preference_store.h"

namespace {

using content::LoaderPassage;
using engine::DateTime;

constexpr float Frame = 1.0f / 60.0f;

// The default content started as the game starts, on a phone-sized screen, with the device's
// notifications recorded and the clock held still.
class LoaderSceneTest : public testing::Test {
protected:
    LoaderSceneTest() {
        // The function reads the member on each call, so the clock stands at that value and would
        // move only if a test changed it.
        DateTime::SetClockForTesting([this] { return now; });
        design = content::LoadGameContent(content::DefaultContentFolder()).Data;
        EXPECT_NE(design, nullptr);
        runtime.Service<engine::CanvasRegistry>().SetScreenSize({540.0f, 960.0f});
    }
    ~LoaderSceneTest() override {
        // The clock function holds a pointer to this fixture, so it must be removed before the
        // fixture is gone. The canvas is unregistered as well, so that the registration does not
        // carry over into the next test.
        DateTime::SetClockForTesting({});
        engine::Resources::Unregister(Quillon::UI::SceneLoaderCanvas::TypeName);
    }

    // A failed assertion here returns only from this helper; the failure is recorded, but the
    // calling test carries on.
    void Begin(LoaderPassage passage) { ASSERT_TRUE(content::BeginGame(runtime.Scenes(), *design, passage)); }
    [[nodiscard]] bool InGame() { return runtime.Scenes().ActiveScene().Name() == content::GameSceneName; }
    // Steps until the game scene is in and the loading screen has closed over it; false after `limit`.
    bool StepIntoTheGame(int limit = 300) {
        for (int frame = 0; frame < limit; ++frame) {
            const Quillon::UI::UIPanel* panel = Panel();
            // A missing panel counts as closed, so the direct passage returns true without
            // stepping once the game scene is active. The check comes before each step, and the
            // default limit of 300 frames allows 5 s.
            if (InGame() && (panel == nullptr || panel->State() == Quillon::UI::UIPanelState::Closed)) {
                return true;
            }
            runtime.Step(Frame);
        }
        return false;
    }
    [[nodiscard]] const Quillon::UI::UIPanel* Panel() {
        const auto* canvas = runtime.Scenes().FindObjectOfType<Quillon::UI::SceneLoaderCanvas>(true);
        return canvas != nullptr && canvas->Loader ? canvas->Loader->Panel() : nullptr;
    }
    [[nodiscard]] const content::LoaderSceneProgressBar* Bar() {
        return runtime.Scenes().FindObjectOfType<content::LoaderSceneProgressBar>(true);
    }
    // Reads through the panel without a null check, so the loading screen must exist before this
    // is called.
    [[nodiscard]] float ScreenAlpha() { return Panel()->GetGameObject().GetComponent<engine::CanvasGroup>()->Alpha(); }
    [[nodiscard]] float Fill() { return Bar()->fill->FillAmount(); }

    std::int64_t now = DateTime::FromUtc(2026, 6, 1, 18, 0);
    // Declared before the runtime, and so destroyed after it, which keeps the recorder in place
    // while the scenes are torn down.
    notification_test::RecordingNotifications notifications;
    test_support::ScopedPreferenceStore store;
    std::unique_ptr<content::DesignData> design;
    engine::Runtime runtime;
};

TEST_F(LoaderSceneTest, TheLoadingScreenShowsTheNameThenTheGameComesInAndTheScreenGoes) {
    Begin(LoaderPassage::ThroughLoadingScreen);
    EXPECT_EQ(runtime.Scenes().ActiveScene().Name(), content::LoaderSceneName);
    // Opened, and waiting its second over the loader scene.
    for (int frame = 0; frame < 40; ++frame) {
        runtime.Step(Frame);
    }
    ASSERT_NE(Panel(), nullptr) << "the start-up made the loading screen";
    EXPECT_EQ(Panel()->State(), Quillon::UI::UIPanelState::Opened);
    EXPECT_FLOAT_EQ(ScreenAlpha(), 1.0f);
    EXPECT_EQ(Fill(), 0.0f);
    EXPECT_FALSE(InGame());
    std::vector<engine::Text*> texts;
    Panel()->GetGameObject().GetComponentsInChildren(texts);
    EXPECT_TRUE(std::ranges::any_of(texts, [](const engine::Text* text) {
        return text->GetText() == content::LoadingScreenTitle;
    })) << "the screen names the game";

    ASSERT_TRUE(StepIntoTheGame());
    // The persistent scene, which holds the screen by now, is not part of this count.
    EXPECT_EQ(runtime.Scenes().LoadedScenes().size(), 1u) << "the game scene replaced the loader scene";
    EXPECT_NE(runtime.Scenes().FindObjectOfType<game::CharacterController>(), nullptr) << "the player is there";
    EXPECT_EQ(Bar()->Progress(), 1.0f) << "the load ran to its end";
    EXPECT_EQ(Fill(), 1.0f);
    EXPECT_EQ(ScreenAlpha(), 0.0f);
    EXPECT_FALSE(Panel()->GetGameObject().GetComponent<engine::CanvasGroup>()->BlocksRaycasts())
        << "touches reach the game";
    // The screen, the start-up and the reminder survive the change of scene, once each.
    engine::Scene& survivors = runtime.Scenes().PersistentScene();
    EXPECT_EQ(&Panel()->GetGameObject().GetScene(), &survivors);
    ASSERT_NE(runtime.Scenes().FindObjectOfType<game::InitController>(), nullptr);
    EXPECT_EQ(&runtime.Scenes().FindObjectOfType<game::InitController>()->GetGameObject().GetScene(), &survivors);

    // Nothing more happens: no second load, the screen stays closed.
    for (int frame = 0; frame < 120; ++frame) {
        runtime.Step(Frame);
    }
    EXPECT_EQ(Panel()->State(), Quillon::UI::UIPanelState::Closed);
    EXPECT_NE(runtime.Scenes().FindObjectOfType<game::CharacterController>(), nullptr);
}

TEST_F(LoaderSceneTest, AtOnceTheGameSceneIsInBeforeTheFirstFrameWithNoScreen) {
    Begin(LoaderPassage::AtOnce);
    // No frame has been stepped yet, so the scene must have been loaded inside Begin itself.
    EXPECT_TRUE(InGame());
    for (int frame = 0; frame < 120; ++frame) {
        runtime.Step(Frame);
    }
    EXPECT_TRUE(InGame());
    EXPECT_EQ(Panel(), nullptr) << "no loading screen was made";
    EXPECT_EQ(runtime.Scenes().FindObjectOfType<game::InitController>(), nullptr);
}

// Either way into the game, the reminder lives on in it: leaving schedules one, coming back takes it
// away, and it is never there twice.
class ReminderInTheGameTest : public LoaderSceneTest, public testing::WithParamInterface<LoaderPassage> {};

TEST_P(ReminderInTheGameTest, LeavingSchedulesTheReminderAndReturningWithdrawsIt) {
    Begin(GetParam());
    runtime.Step(Frame);
    // Focus is announced while the start-up is still under way; the checks below expect one
    // channel and nothing scheduled in spite of it.
    engine::Application::AnnounceFocus();
    ASSERT_TRUE(StepIntoTheGame());
    EXPECT_EQ(notifications->Channels().size(), 1u) << "set up once";
    EXPECT_TRUE(notifications->Scheduled().empty()) << "nothing while the player plays";
    const auto* reminder = runtime.Scenes().FindObjectOfType<Quillon::GameNotificationManager>();
    ASSERT_NE(reminder, nullptr);
    EXPECT_EQ(&reminder->GetGameObject().GetScene(), &runtime.Scenes().PersistentScene());

    engine::Application::SetFocus(false);
    // Losing focus twice in a row must still leave a single reminder.
    engine::Application::SetFocus(false);
    ASSERT_EQ(notifications->Scheduled().size(), 1u);
    const engine::Notification& scheduled = notifications->Scheduled().front().notification;
    EXPECT_EQ(scheduled.title, "Help me!");
    // Exact equality works because the clock is held still: leaving at 18:00 sets the first
    // reminder for 18:00 the next day, and it then repeats daily.
    EXPECT_EQ(scheduled.fireTime, now + DateTime::TicksPerDay);
    EXPECT_EQ(scheduled.repeatInterval, DateTime::TicksPerDay);

    // Puts the reminder on display as if it had fired, so that the return has to clear both the
    // scheduled and the displayed list. The reference taken above points into the scheduled list
    // and is not read after this.
    notifications->Display(notifications->Scheduled().front());
    engine::Application::SetFocus(true);
    EXPECT_TRUE(notifications->Scheduled().empty());
    EXPECT_TRUE(notifications->Displayed().empty());

    engine::Application::SetFocus(false);
    EXPECT_EQ(notifications->Scheduled().size(), 1u) << "one again after the next leave, not two";
}

// The last argument names the cases after their passage instead of their index; gtest needs these
// names to be unique.
INSTANTIATE_TEST_SUITE_P(BothPassages, ReminderInTheGameTest,
                         testing::Values(LoaderPassage::ThroughLoadingScreen, LoaderPassage::AtOnce),
                         [](const testing::TestParamInfo<LoaderPassage>& info) {
                             return info.param == LoaderPassage::AtOnce ? "AtOnce" : "ThroughLoadingScreen";
                         });

} // namespace
