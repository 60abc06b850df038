/*
 * Checks that a toggle's animation plays the look of the starting value, then the look of each
 * switch, and that the animator is enabled only while there is something to play. The scene puts
 * toggle, animator and animation on one object, with trigger names that match the controller's.
 * Frames are stepped by hand, and waits run until the animator has been switched off.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/animation/animator.h"
#include "engine/core/object.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_scene.h"
#include "framework/ui/toggle_animation.h"
#include "support/animated_ui.h"

namespace {

using test_support::Plays;
using test_support::StepUntil;

struct ToggleScene {
    explicit ToggleScene(bool startsOn) {
        engine::GameObject& object = ui.scene.CreateGameObject("Toggle");
        toggle = &object.AddComponent<engine::Toggle>();
        // The value is set before the animation component exists, and without an event, so the
        // starting look must come from reading the toggle.
        toggle->SetIsOnWithoutNotify(startsOn);
        animator = &object.AddComponent<engine::Animator>(test_support::TriggerController({{"On"}, {"Off"}}));
        animation = &object.AddComponent<Quillon::UI::ToggleAnimation>();
        animation->SetTriggerOn("On");
        animation->SetTriggerOff("Off");
    }

    ui_test::UiScene ui;
    engine::Toggle* toggle = nullptr;
    engine::Animator* animator = nullptr;
    Quillon::UI::ToggleAnimation* animation = nullptr;
};

TEST(ToggleAnimation, TakesTheLookOfTheStartingValueOnce) {
    for (const bool startsOn : {true, false}) {
        SCOPED_TRACE(startsOn);
        ToggleScene scene(startsOn);
        scene.ui.Step();
        EXPECT_TRUE(Plays(*scene.animator, startsOn ? "On" : "Off"));
        // The animator is disabled once the look has played. The 60 further frames show that
        // nothing enables it again.
        EXPECT_GT(StepUntil([&scene] { return !scene.animator->IsEnabled(); }), 0);
        scene.ui.Step(60);
        EXPECT_FALSE(scene.animator->IsEnabled()) << "played once";
    }
}

TEST(ToggleAnimation, EachSwitchPlaysTheMatchingLook) {
    ToggleScene scene(false);
    // Gives the starting look time to finish, so that the animator enabled below is the work of
    // the switch.
    scene.ui.Step(30);
    scene.toggle->SetIsOn(true);
    // Enabled within the call itself, before a frame runs.
    EXPECT_TRUE(scene.animator->IsEnabled());
    scene.ui.Step();
    EXPECT_TRUE(Plays(*scene.animator, "On"));
    scene.toggle->SetIsOn(false);
    scene.ui.Step();
    EXPECT_TRUE(Plays(*scene.animator, "Off"));
    EXPECT_GT(StepUntil([&scene] { return !scene.animator->IsEnabled(); }), 0);
}

TEST(ToggleAnimation, ATriggerGivenByNameIsPlayedAsNamed) {
    ToggleScene scene(false);
    scene.ui.Step(30);
    // C++ prefers the built-in conversion of a pointer to bool over one to a string class, so a
    // literal can end up as true where a bool is accepted as well.
    scene.animation->SetTrigger("Off");  // a literal is a name, not a value: "On" would show for true
    scene.ui.Step();
    EXPECT_TRUE(Plays(*scene.animator, "Off"));
    // The starting look was Off too, so the enabled animator is what shows that the trigger was
    // played anew.
    EXPECT_TRUE(scene.animator->IsEnabled());
}

TEST(ToggleAnimation, StopsListeningWhenDestroyed) {
    ToggleScene scene(false);
    scene.ui.Step();
    // Makes sure that there was a listener, without which the count of 0 below would prove
    // nothing.
    ASSERT_EQ(scene.toggle->onValueChanged.ListenerCount(), 1u);
    // Destroys the component alone; the toggle lives on, so its listeners can still be counted
    // after the frame.
    engine::Object::Destroy(*scene.animation);
    scene.ui.Step();
    EXPECT_EQ(scene.toggle->onValueChanged.ListenerCount(), 0u);
}

} // namespace
