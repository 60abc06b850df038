/*
 * Presses and releases a button through injected pointer events and checks which animation its
 * animator plays. The animator is meant to be on just while an animation runs, so the tests step
 * frames until it goes off and compare the time taken with the animation's length. Clicks are
 * counted apart from the animations, because a release plays "Up" whether or not it makes a click.
 */
#include <gtest/gtest.h>

#include "engine/animation/animator.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_scene.h"
#include "framework/ui/animated_button.h"
#include "support/animated_ui.h"

namespace {

using test_support::Plays;
using test_support::StepUntil;

// A 200 × 100 button in the middle of the screen whose press animation lasts a quarter of a second
// and whose release animation half a second.
class AnimatedButtonTest : public ::testing::Test {
protected:
    AnimatedButtonTest() {
        engine::GameObject& object =
            ui.Add<engine::Image>("Button", ui.MakeCanvas("Canvas"), ui_test::At({0.0f, 0.0f}, {200.0f, 100.0f}))
                .GetGameObject();
        animator = &object.AddComponent<engine::Animator>(test_support::TriggerController({{"Down", 0.25f}, {"Up", 0.5f}}));
        button = &object.AddComponent<Quillon::UI::AnimatedButton>();
        button->DownTrigger = "Down";
        button->UpTrigger = "Up";
        button->OnClick().AddListener([this] { ++clicks; });
    }

    ui_test::UiScene ui;
    engine::Animator* animator = nullptr;
    Quillon::UI::AnimatedButton* button = nullptr;
    int clicks = 0;
    // The middle of the screen and so of the button; pointer positions are given in these
    // coordinates.
    const engine::Vector2 centre{540.0f, 960.0f};
};

TEST_F(AnimatedButtonTest, ItsAnimatorIsOffUntilPressed) { EXPECT_FALSE(animator->IsEnabled()); }

TEST_F(AnimatedButtonTest, APressPlaysTheDownAnimationAndSwitchesTheAnimatorOffAtItsEnd) {
    ui.events.InjectPointerDown(centre);
    EXPECT_TRUE(animator->IsEnabled());
    ui.Step();
    EXPECT_TRUE(Plays(*animator, "Down"));
    const int frames = StepUntil([this] { return !animator->IsEnabled(); });
    // Frames are converted to seconds, with two frames of slack for the start and the switch-off.
    EXPECT_NEAR(static_cast<float>(frames) * test_support::Frame, 0.25f, 2.0f * test_support::Frame);
    EXPECT_TRUE(Plays(*animator, "Down"));
    EXPECT_EQ(clicks, 0);
}

TEST_F(AnimatedButtonTest, AQuickReleasePlaysTheUpAnimationToItsEnd) {
    ui.events.InjectPointerDown(centre);
    ui.Step();
    ui.events.InjectPointerUp(centre);
    // The click is raised by the release itself, before another frame is stepped.
    EXPECT_EQ(clicks, 1);
    ui.Step();
    EXPECT_TRUE(Plays(*animator, "Up"));
    // Past the end the press animation would have had, the release still plays.
    ui.Step(20);
    // 21 frames since the release are about 0.35 s: past the 0.25 s of the press, short of the 0.5
    // s of the release.
    EXPECT_TRUE(animator->IsEnabled());
    EXPECT_GT(StepUntil([this] { return !animator->IsEnabled(); }), 0);
    EXPECT_TRUE(Plays(*animator, "Up"));
    // A normalized time of 1 is the full length, so the animation wasn't cut off.
    EXPECT_GE(animator->GetCurrentAnimatorStateInfo(0).NormalizedTime, 1.0f);
}

TEST_F(AnimatedButtonTest, AReleaseOffTheButtonPlaysUpWithoutAClick) {
    ui.events.InjectPointerDown(centre);
    ui.Step();
    // The button reaches 100 to each side of its centre, so 400 to the right is well outside.
    ui.events.InjectPointerUp(centre + engine::Vector2(400.0f, 0.0f));
    ui.Step();
    EXPECT_TRUE(Plays(*animator, "Up"));
    EXPECT_EQ(clicks, 0);
}

} // namespace
