/*
 * Checks the joystick hint, which shares an object with the joystick and an animator. Pressing
 * pauses the animator and releasing resumes it, while the first real movement removes the hint
 * component and leaves the animator off. The tests send pointer events straight to the hint and
 * move the joystick through its keyboard direction.
 */
#include <gtest/gtest.h>

#include "engine/animation/animator.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/pointer_event_data.h"
#include "engine/ui/rect_transform.h"
#include "framework/joystick/joystick.h"
#include "game/guidance/tutorial_joystick.h"

namespace {

constexpr float Frame = 1.0f / 60.0f;

class GuidanceTutorialJoystickTest : public ::testing::Test {
protected:
    // Runs while the members are being initialised, so the scene must be declared before the
    // object it makes.
    engine::GameObject& MakeStick() {
        engine::GameObject& canvas = scene.CreateGameObject("Canvas");
        canvas.AddComponent<engine::Canvas>();
        engine::GameObject& object = scene.CreateGameObject("Joystick", &canvas.GetTransform());
        engine::RectTransform::Require(object);
        return object;
    }

    engine::Runtime runtime;
    engine::Scene& scene = runtime.Scenes().CreateScene("Game");
    engine::GameObject& object = MakeStick();
    Quillon::Joystick& joystick = object.AddComponent<Quillon::Joystick>();
    engine::Animator& animator = object.AddComponent<engine::Animator>();
    game::TutorialJoystick& hint = object.AddComponent<game::TutorialJoystick>();
    engine::PointerEventData pointer;
};

TEST_F(GuidanceTutorialJoystickTest, PausesTheHintWhilePressed) {
    runtime.Step(Frame);
    // Nothing was assigned by hand: by the end of the first frame the hint has found both
    // components on its own object.
    ASSERT_EQ(hint.joystick.Get(), &joystick);
    ASSERT_EQ(hint.animator.Get(), &animator);

    hint.OnPointerDown(pointer);
    EXPECT_FALSE(animator.IsEnabled());
    hint.OnPointerUp(pointer);
    EXPECT_TRUE(animator.IsEnabled());

    runtime.Step(Frame);
    EXPECT_NE(object.GetComponent<game::TutorialJoystick>(), nullptr) << "a press without a move keeps the hint";
}

TEST_F(GuidanceTutorialJoystickTest, FirstMoveStopsTheHintForGood) {
    runtime.Step(Frame);
    // Moved from the keyboard: never pressed, yet the hint must stop too.
    joystick.SetKeyboardDirection(engine::Vector2(1.0f, 0.0f));
    // Two frames give the hint time to see the movement and its removal time to take effect.
    runtime.Step(Frame);
    runtime.Step(Frame);
    EXPECT_EQ(object.GetComponent<game::TutorialJoystick>(), nullptr);
    EXPECT_FALSE(animator.IsEnabled());

    // Letting go of the stick must not restart the animation, as releasing a press does.
    joystick.SetKeyboardDirection(engine::Vector2(0.0f));
    runtime.Step(Frame);
    EXPECT_FALSE(animator.IsEnabled());
}

} // namespace
