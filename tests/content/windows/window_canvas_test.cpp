/*
 * Tests what the game's windows have in common on their shared canvas: sizes fit for a finger and
 * an eye, the ways to open and close them, one window at a time, and which object receives a
 * touch. Sizes are measured in screen pixels from world corners and compared with limits given in
 * reference units times PixelsPerUnit. Some tests load the game in creative mode, because the
 * developer window opens only there.
 */
#include "content/windows/window_canvas.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/ui/canvas_group.h"
#include "engine/ui/raycast_result.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "game/items/bag_controller.h"
#include "game/screens/windows/add_item_button_display.h"
#include "game_scene_windows.h"

namespace {

using Quillon::UI::UIPanelState;
using window_look_test::GameSceneWindows;
using window_look_test::PixelsPerUnit;
using window_look_test::Screen;

// Object names as they stand in the scene; the loops over this list open the developer window too,
// so they need LoadGame(true).
constexpr std::array<const char*, 5> Windows{"Upgrades Window", "Market Window", "Bag Window", "Settings Window",
                                             "Developer Window"};
// Readable on a phone, and wide enough for a fingertip, in the reference screen's units.
constexpr float SmallestFont = 40.0f;
constexpr float SmallestButton = 130.0f;

struct ScreenRect {
    engine::Vector2 min;
    engine::Vector2 max;
};

// Corners 0 and 2 are diagonally opposite, the lowest and the highest of the four, so they are
// enough for an upright rectangle. A rotated object would not be described correctly.
ScreenRect OnScreen(const engine::GameObject& object) {
    std::array<engine::Vector3, 4> corners;
    object.GetComponent<engine::RectTransform>()->GetWorldCorners(corners);
    return {{corners[0].x, corners[0].y}, {corners[2].x, corners[2].y}};
}

// Every button, switch and slider showing below `root` is at least a fingertip across and lies on
// the screen, and every text showing is readable.
void ExpectFingerAndEyeSized(const engine::GameObject& root) {
    std::vector<engine::Selectable*> controls;
    root.GetComponentsInChildren(controls);
    // Without this check a root with no controls would pass, as the loop below would have nothing
    // to measure.
    EXPECT_FALSE(controls.empty()) << root.Name();
    for (const engine::Selectable* control : controls) {
        const ScreenRect rect = OnScreen(control->GetGameObject());
        const engine::Vector2 size = rect.max - rect.min;
        // The shorter side decides, so a wide but flat button fails. The 0.01 pixel of slack
        // absorbs rounding in the corner positions.
        EXPECT_GE(std::min(size.x, size.y), SmallestButton * PixelsPerUnit - 0.01f)
            << control->GetGameObject().Name() << " in " << root.Name();
        EXPECT_TRUE(rect.min.x >= 0.0f && rect.min.y >= 0.0f && rect.max.x <= Screen.x && rect.max.y <= Screen.y)
            << control->GetGameObject().Name() << " in " << root.Name();
    }
    std::vector<engine::Text*> texts;
    root.GetComponentsInChildren(texts);
    for (const engine::Text* text : texts) {
        const ScreenRect rect = OnScreen(text->GetGameObject());
        // Drawn width over layout width gives the scale of the canvas and all parents together. A
        // text 200 units wide that covers 100 pixels has scale 0.5, so its font size of 80 counts
        // as 40 pixels.
        const float scale = (rect.max.x - rect.min.x) / text->GetRectTransform().GetRect().width;
        EXPECT_GE(static_cast<float>(text->FontSize()) * scale, SmallestFont * PixelsPerUnit - 0.01f)
            << "\"" << text->GetText() << "\" in " << root.Name();
    }
}

class WindowCanvas : public GameSceneWindows {
protected:
    [[nodiscard]] bool Hit(const engine::Vector2& point, const std::string& name) {
        std::vector<engine::RaycastResult> hits;
        runtime.Service<engine::EventSystem>().RaycastAll(point, hits);
        // Only the front hit counts, since that is the object a touch would go to; the named
        // object lying underneath another does not pass.
        return !hits.empty() && hits.front().gameObject->Name() == name;
    }
};

TEST_F(WindowCanvas, EveryButtonIsAFingertipAcrossAndEveryTextReadableOnAPhone) {
    LoadGame(true);
    // The bag is filled before the windows open, so whatever they show for these items is measured
    // as well.
    game::BagController::Instance()->IncreaseItem("Wood", 5);
    game::BagController::Instance()->IncreaseItem("Stone", 4);
    ExpectFingerAndEyeSized(Named("HUD Buttons"));
    for (const char* name : Windows) {
        Open(Window(name));
        ASSERT_EQ(Window(name).State(), UIPanelState::Opened) << name;
        ExpectFingerAndEyeSized(Named(name));
    }
}

TEST_F(WindowCanvas, EscapeOrTheCloseButtonClosesTheOpenWindow) {
    LoadGame(true);
    for (const char* name : Windows) {
        SCOPED_TRACE(name);
        Quillon::UI::UIPanel& window = Window(name);
        Open(window);
        PressEscape();
        EXPECT_EQ(window.State(), UIPanelState::Closed);

        Open(window);
        Tap(Named("Close Button", &Named(name)));
        // A tap on the button is followed by 30 frames for the closing to finish, before the state
        // is read.
        Steps(30);
        EXPECT_EQ(window.State(), UIPanelState::Closed);
    }
}

TEST_F(WindowCanvas, TheBagButtonOpensTheBagOneWindowShowsAtATimeAndTheButtonsMakeWayForIt) {
    LoadGame();
    const auto& buttons = *Named("HUD Buttons").GetComponent<engine::CanvasGroup>();
    Tap(Named("Bag Button"));
    Steps(30);
    ASSERT_EQ(Window("Bag Window").State(), UIPanelState::Opened);
    EXPECT_EQ(buttons.Alpha(), 0.0f);
    EXPECT_FALSE(buttons.BlocksRaycasts());

    // Opened while the bag window is still up: the bag must close by itself, and the buttons must
    // stay hidden through the change.
    Open(Window("Upgrades Window"));
    EXPECT_EQ(Window("Bag Window").State(), UIPanelState::Closed);
    EXPECT_EQ(buttons.Alpha(), 0.0f);

    PressEscape();
    EXPECT_EQ(Window("Upgrades Window").State(), UIPanelState::Closed);
    EXPECT_EQ(buttons.Alpha(), 1.0f);
    EXPECT_TRUE(buttons.BlocksRaycasts());
}

TEST_F(WindowCanvas, TouchesBesideAnOpenWindowStillReachTheJoystick) {
    LoadGame();
    Open(Window("Upgrades Window"));
    // The middle of the screen's width at a fifth of its height, a point below the open window.
    EXPECT_TRUE(Hit({Screen.x * 0.5f, Screen.y * 0.2f}, "Joystick Area"));
    const ScreenRect window = OnScreen(Named("Upgrades Window"));
    EXPECT_GT(window.min.y, 800.0f * PixelsPerUnit) << "clear of the joystick's band";
    // Ten pixels inside the window's lower edge, where the window must take the touch instead of
    // the joystick.
    EXPECT_FALSE(Hit({Screen.x * 0.5f, window.min.y + 10.0f}, "Joystick Area"));
}

TEST_F(WindowCanvas, TheDevelopmentSettingOpensTheNamedWindowAtStart) {
    // Has to be set before LoadGame, as the window is asked for at start, and it lasts until the
    // end of the test's scope.
    const test_support::ScopedEnv asked("ISLEWRIGHT_OPEN_WINDOW", "market");
    LoadGame();
    Steps(30);
    EXPECT_EQ(Window("Market Window").State(), UIPanelState::Opened);
    EXPECT_EQ(Window("Bag Window").State(), UIPanelState::Closed);
}

TEST_F(WindowCanvas, TheDeveloperWindowAndItsButtonAreThereOnlyInCreativeMode) {
    LoadGame();
    EXPECT_FALSE(Named("Developer Button").ActiveInHierarchy());
    EXPECT_TRUE(Named("Settings Button").ActiveInHierarchy());
    // Outside creative mode even a direct request to open the window leaves it closed; hiding the
    // button is not the only guard.
    Open(Window("Developer Window"));
    EXPECT_EQ(Window("Developer Window").State(), UIPanelState::Closed);
}

TEST_F(WindowCanvas, InCreativeModeTheDeveloperButtonOpensAWindowThatAddsItems) {
    LoadGame(true);
    EXPECT_FALSE(Named("Settings Button").ActiveInHierarchy());
    Tap(Named("Developer Button"));
    Steps(30);
    ASSERT_EQ(Window("Developer Window").State(), UIPanelState::Opened);

    std::vector<game::AddItemButtonDisplay*> adders;
    Named("Developer Window").GetComponentsInChildren(adders);
    // One adding button for each item of the design, no matter what the bag holds.
    ASSERT_EQ(adders.size(), design->GetItemList().Items.size());
    // Coins take no room in the bag, so all 50 fit.
    const auto coins = std::ranges::find_if(adders, [](const game::AddItemButtonDisplay* adder) {
        // An adder may have no item, so the pointer is tested before the name is read.
        return adder->Item() != nullptr && adder->Item()->ItemName == "Coin";
    });
    ASSERT_NE(coins, adders.end());
    Tap((*coins)->GetGameObject());
    EXPECT_EQ(game::BagController::Instance()->GetItemCount("Coin"), game::AddItemButtonDisplay::AddedCount);

    Tap(Named("Clear Bag Button"));
    EXPECT_EQ(game::BagController::Instance()->GetItemCount("Coin"), 0);
}

} // namespace
