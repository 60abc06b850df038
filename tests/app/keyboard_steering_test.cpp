/*
 * Checks how held keys turn into a direction and how that direction reaches a joystick in a scene.
 * Keys are pressed through the static engine::Input, so no window takes part. The earlier tests
 * read app::KeyboardDirection() directly; the last two go through KeyboardSteering::Steer, which
 * is handed only runtime.Scenes() and has to find the joystick there itself.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "app/keyboard_steering.h"
#include "engine/core/game_object.h"
#include "engine/core/input.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "framework/joystick/joystick.h"

namespace {

class WindowKeyboardSteering : public ::testing::Test {
protected:
    engine::Runtime runtime;
};

TEST_F(WindowKeyboardSteering, NoKeyIsNoDirection) { EXPECT_EQ(app::KeyboardDirection(), engine::Vector2(0.0f)); }

TEST_F(WindowKeyboardSteering, WasdAndTheArrowsPointTheWayTheyShow) {
    engine::Input::PressKey(engine::Key::W);
    EXPECT_EQ(app::KeyboardDirection(), engine::Vector2(0.0f, 1.0f));
    // W has to go up first, or Left would give a diagonal.
    engine::Input::ReleaseKey(engine::Key::W);
    engine::Input::PressKey(engine::Key::Left);
    EXPECT_EQ(app::KeyboardDirection(), engine::Vector2(-1.0f, 0.0f));
}

TEST_F(WindowKeyboardSteering, DiagonalsAreAsLongAsStraightLines) {
    engine::Input::PressKey(engine::Key::S);
    engine::Input::PressKey(engine::Key::D);
    // S and D add up to (1, -1), which is √2 long; scaled to length 1 it becomes about (0.707,
    // -0.707).
    const engine::Vector2 direction = app::KeyboardDirection();
    EXPECT_NEAR(direction.x, std::sqrt(0.5f), 1e-6f);
    EXPECT_NEAR(direction.y, -std::sqrt(0.5f), 1e-6f);
}

TEST_F(WindowKeyboardSteering, OppositeKeysCancel) {
    engine::Input::PressKey(engine::Key::A);
    // One letter and one arrow, so the two key sets must feed the same sum: -1 + 1 = 0.
    engine::Input::PressKey(engine::Key::Right);
    EXPECT_EQ(app::KeyboardDirection(), engine::Vector2(0.0f));
}

TEST_F(WindowKeyboardSteering, TheKeysSteerTheScenesJoystick) {
    engine::Scene& scene = runtime.Scenes().CreateScene("Steering");
    engine::GameObject& canvas = scene.CreateGameObject("Canvas");
    canvas.AddComponent<engine::Canvas>();
    engine::GameObject& area = scene.CreateGameObject("Stick", &canvas.GetTransform());
    area.AddComponent<engine::RectTransform>();
    auto& joystick = area.AddComponent<Quillon::Joystick>();
    app::KeyboardSteering steering;

    engine::Input::PressKey(engine::Key::Up);
    steering.Steer(runtime.Scenes());
    EXPECT_EQ(joystick.Direction(), engine::Vector2(0.0f, 1.0f));
    engine::Input::ReleaseKey(engine::Key::Up);
    // With no key held, Steer still has to bring the joystick back to zero.
    steering.Steer(runtime.Scenes());
    EXPECT_EQ(joystick.Direction(), engine::Vector2(0.0f));
}

TEST_F(WindowKeyboardSteering, WithoutAJoystickNothingHappens) {
    engine::Input::PressKey(engine::Key::Up);
    app::KeyboardSteering steering;
    steering.Steer(runtime.Scenes());
    SUCCEED();
}

} // namespace
