/*
 * Checks the manager that keeps the list of open panels and closes the latest suitable one on
 * Escape. Panels enter the list in a frame after they are told to open and leave it when closing
 * begins, so the order of the list is the order of opening. Tests therefore open panels one by
 * one, step frames, and compare the list or the panel states. The last tests cover what remains
 * when a panel or the manager itself is destroyed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/input.h"
#include "engine/core/object.h"
#include "engine/ui/ui_scene.h"
#include "framework/ui/ui_manager.h"
#include "framework/ui/ui_panel.h"
#include "support/animated_ui.h"

namespace {

using Quillon::UI::UIManager;
using Quillon::UI::UIPanel;
using Quillon::UI::UIPanelState;
using test_support::StepUntil;

struct Panels {
    UIPanel& Add(const std::string& name, bool enableEscapeClose = false) {
        return test_support::AddPanel(ui.scene.CreateGameObject(name), enableEscapeClose);
    }
    // Opens them one after another, each fully.
    void OpenInTurn(const std::vector<UIPanel*>& panels) {
        // Waits for each panel before the next is told to open, so the list ends up in the order
        // given. A failed wait returns from this helper only, not from the calling test.
        for (UIPanel* panel : panels) {
            panel->Open();
            ASSERT_GT(StepUntil([panel] { return panel->State() == UIPanelState::Opened; }), 0);
        }
    }
    void PressEscape() {
        engine::Input::PressKey(engine::Key::Escape);
        // The frame has to run between press and release, or the key would be up again before
        // anything could see it.
        ui.Step();
        engine::Input::ReleaseKey(engine::Key::Escape);
    }
    [[nodiscard]] static std::vector<UIPanel*> Listed() {
        std::vector<UIPanel*> listed;
        // Unwraps the references to plain pointers, which compare directly with the panels a test
        // holds. The manager must exist, as the result of Instance is not checked here.
        for (const auto& panel : UIManager::Instance()->ActivePanels()) {
            listed.push_back(panel.Get());
        }
        return listed;
    }

    ui_test::UiScene ui;
};

TEST(UIManager, IsMadeOnFirstUseAndKeptAcrossSceneChanges) {
    Panels panels;
    UIManager* manager = UIManager::Instance();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->GetGameObject().Name(), "UIPanel Manager");
    EXPECT_EQ(UIManager::Instance(), manager);
    panels.ui.runtime.Scenes().RegisterScene("Next", [](engine::Scene&) {});
    ASSERT_TRUE(panels.ui.runtime.Scenes().LoadScene("Next"));
    // Runs a frame in the new scene before asking again: the same pointer means that the manager
    // outlived the change.
    panels.ui.Step();
    EXPECT_EQ(UIManager::Instance(), manager);
}

TEST(UIManager, ListsPanelsFromTheStartOfOpeningToTheStartOfClosing) {
    Panels panels;
    UIPanel& first = panels.Add("First");
    UIPanel& second = panels.Add("Second");
    first.Open();
    second.Open();
    // Telling a panel to open does not list it yet; that takes a frame.
    EXPECT_TRUE(Panels::Listed().empty());
    panels.ui.Step();
    EXPECT_EQ(Panels::Listed(), (std::vector<UIPanel*>{&first, &second}));
    first.Close();
    panels.ui.Step();
    // The panel is still closing when it is already missing from the list.
    EXPECT_EQ(first.State(), UIPanelState::Closing);
    EXPECT_EQ(Panels::Listed(), std::vector<UIPanel*>{&second});
}

TEST(UIManager, APanelOpenedAgainIsListedOnceAsTheLatest) {
    Panels panels;
    UIPanel& first = panels.Add("First");
    UIPanel& second = panels.Add("Second");
    panels.OpenInTurn({&first, &second});
    auto& caller = panels.ui.scene.CreateGameObject("Caller").AddComponent<test_support::RoutineWaiter>();
    // The first panel is open already, so a plain append would list it twice. It moves from the
    // front to the end instead.
    caller.Await([&first] { return first.OpenRoutine(); });
    panels.ui.Step();
    EXPECT_EQ(Panels::Listed(), (std::vector<UIPanel*>{&second, &first}));
}

TEST(UIManager, EscapeClosesTheLatestPanelThatAllowsItAndNothingElse) {
    struct Case {
        const char* name;
        // Escape permission of each panel, in the order they open.
        std::vector<bool> escapeClose;
        // The one expected to close, or -1.
        int closed;
    };
    const std::vector<Case> cases = {
        {"the latest does not allow it", {true, false}, 0},
        {"both allow it", {true, true}, 1},
        {"none allows it", {false, false}, -1},
        {"only the middle one allows it", {false, true, false}, 1},
    };
    // Panels open in index order, so the search runs from the highest index down. With {true,
    // false} the upper panel refuses and panel 0 closes; with {false, true, false} it is panel 1.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Panels panels;
        std::vector<UIPanel*> opened;
        for (std::size_t i = 0; i < c.escapeClose.size(); ++i) {
            opened.push_back(&panels.Add("Panel " + std::to_string(i), c.escapeClose[i]));
        }
        panels.OpenInTurn(opened);
        // Held down from here on: only the frame it went down in counts.
        engine::Input::PressKey(engine::Key::Escape);
        // Long enough for a closing to finish with the key still down. If each frame counted as a
        // press, panel 0 would close as well where both allow it.
        panels.ui.Step(60);
        engine::Input::ReleaseKey(engine::Key::Escape);
        for (std::size_t i = 0; i < opened.size(); ++i) {
            // The index is compared as a signed number, so -1 matches no panel and all are
            // expected to stay open.
            const bool closed = static_cast<int>(i) == c.closed;
            EXPECT_EQ(opened[i]->State(), closed ? UIPanelState::Closed : UIPanelState::Opened) << "panel " << i;
        }
    }
}

TEST(UIManager, EachEscapeClosesTheNextPanelDown) {
    Panels panels;
    UIPanel& bottom = panels.Add("Bottom", true);
    UIPanel& top = panels.Add("Top", true);
    panels.OpenInTurn({&bottom, &top});
    panels.PressEscape();
    // The top panel needs these frames to finish closing. The bottom one must stay open through
    // them, until a second press.
    panels.ui.Step(30);
    EXPECT_EQ(top.State(), UIPanelState::Closed);
    EXPECT_EQ(bottom.State(), UIPanelState::Opened);
    panels.PressEscape();
    panels.ui.Step(30);
    EXPECT_EQ(bottom.State(), UIPanelState::Closed);
}

TEST(UIManager, AnOpenPanelThatIsDestroyedLeavesTheList) {
    Panels panels;
    UIPanel& kept = panels.Add("Kept");
    UIPanel& destroyed = panels.Add("Destroyed");
    panels.OpenInTurn({&kept, &destroyed});
    // Destroyed without being closed first, so the list has to drop it by another way than the
    // normal closing.
    engine::Object::Destroy(destroyed.GetGameObject());
    panels.ui.Step();
    EXPECT_EQ(Panels::Listed(), std::vector<UIPanel*>{&kept});
}

TEST(UIManager, NoneIsMadeAgainOnceItHasBeenDestroyed) {
    Panels panels;
    UIPanel& panel = panels.Add("Panel", true);
    panels.OpenInTurn({&panel});
    engine::Object::Destroy(UIManager::Instance()->GetGameObject());
    panels.ui.Step();
    // Asking again gives null and does not make a second manager, so callers must be ready for
    // null from here on.
    EXPECT_EQ(UIManager::Instance(), nullptr);
    // The panel allows closing by Escape, so its staying open shows that the key is handled by the
    // manager and not by the panel.
    panels.PressEscape();
    panels.ui.Step(30);
    EXPECT_EQ(panel.State(), UIPanelState::Opened) << "nothing hears Escape any more";
    // Opening and closing by direct call go on working without a manager.
    panel.Close();
    EXPECT_GT(StepUntil([&panel] { return panel.State() == UIPanelState::Closed; }), 0);
    panel.Open();
    EXPECT_GT(StepUntil([&panel] { return panel.State() == UIPanelState::Opened; }), 0);
}

} // namespace
