/*
 * Tests that creative mode takes effect only when the component's flag and the ISLEWRIGHT_CREATIVE
 * environment setting are both present. Build sets the environment, wires one controller to plain
 * scene objects and runs its first frame. The tests then read the state of those objects, or feed
 * key presses through the engine's input and look again. Item lookup by name is checked on the
 * same setup.
 */
#include <gtest/gtest.h>

#include <optional>

#include "engine/core/application.h"
#include "engine/core/input.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "game/services/game_controller.h"
#include "support/animated_ui.h"
#include "support/test_support.h"

namespace {

constexpr float Frame = 1.0f / 60.0f;

class GameServices : public ::testing::Test {
protected:
    // The flag is always set to true here, so the argument alone decides whether creative mode is
    // on. The environment is set before the component exists, and the references are filled before
    // the first frame, so the controller finds both in place when it runs.
    void Build(std::optional<std::string> creativeSetting) {
        creative.emplace("ISLEWRIGHT_CREATIVE", std::move(creativeSetting));
        engine::GameObject& object = scene.CreateGameObject("GameController");
        controller = &object.AddComponent<game::GameController>();
        controller->isCreativeMode = true;
        controller->settingsButton = settings.SelfRef();
        controller->creativeHand = hand.SelfRef();
        controller->developerWindow = developer.SelfRef<Quillon::UI::UIPanel>();
        controller->missionPanelCanvasGroup = missionPanel.SelfRef<engine::CanvasGroup>();
        controller->itemList = &items;
        runtime.Step(Frame);
    }

    // The second frame runs with the key up again, so a later press of the same key is a new
    // press. The developer window test relies on this when it presses D twice.
    void PressAndStep(engine::Key key) {
        engine::Input::PressKey(key);
        runtime.Step(Frame);
        engine::Input::ReleaseKey(key);
        runtime.Step(Frame);
    }

    game::ItemType wood{.ItemName = "Wood"};
    game::ItemList items{{&wood}};
    // Declared before the runtime, so it is destroyed after it and the setting lasts as long as
    // the controller.
    std::optional<test_support::ScopedEnv> creative;
    engine::Runtime runtime;
    engine::Scene& scene = runtime.Scenes().CreateScene("Game");
    engine::GameObject& settings = scene.CreateGameObject("Settings");
    engine::GameObject& hand = scene.CreateGameObject("Hand");
    Quillon::UI::UIPanel& developer = test_support::AddPanel(scene.CreateGameObject("Developer"));
    engine::CanvasGroup& missionPanel = scene.CreateGameObject("Missions").AddComponent<engine::CanvasGroup>();
    game::GameController* controller = nullptr;
};

TEST_F(GameServices, CreativeFlagDoesNothingInAPlayersBuild) {
    Build(std::nullopt);
    EXPECT_EQ(game::GameController::Instance(), controller);
    EXPECT_FALSE(controller->IsCreativeMode());
    EXPECT_EQ(engine::Application::TargetFrameRate(), 60);
    EXPECT_TRUE(settings.ActiveSelf());
    EXPECT_FALSE(hand.ActiveSelf());
    EXPECT_EQ(missionPanel.Alpha(), 1.0f);
    PressAndStep(engine::Key::H);
    PressAndStep(engine::Key::D);
    EXPECT_FALSE(hand.ActiveSelf());
    EXPECT_FALSE(developer.IsOpen());
}

// The same key opens and closes the developer window, so the second D must undo the first.
TEST_F(GameServices, CreativeModeWithTheDevelopmentSetting) {
    Build("1");
    EXPECT_TRUE(controller->IsCreativeMode());
    EXPECT_FALSE(settings.ActiveSelf());
    EXPECT_EQ(missionPanel.Alpha(), 0.0f);
    PressAndStep(engine::Key::H);
    EXPECT_TRUE(hand.ActiveSelf());
    PressAndStep(engine::Key::D);
    EXPECT_TRUE(developer.IsOpen());
    PressAndStep(engine::Key::D);
    EXPECT_FALSE(developer.IsOpen());
}

TEST_F(GameServices, ItemLookupByExactName) {
    Build(std::nullopt);
    EXPECT_EQ(controller->ToItemType("Wood"), &wood);
    EXPECT_EQ(controller->ToItemType("wood"), nullptr);
}

} // namespace
