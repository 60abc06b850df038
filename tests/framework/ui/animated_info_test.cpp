/*
 * Checks how long one animated info stays on its panel. The info removes itself when its animation
 * has played, so its life is the animation's length divided by its speed. At speed 0 that end is
 * not reached, and the info stays until the panel's cap pushes it out.
 */
#include <gtest/gtest.h>

#include "engine/animation/animator.h"
#include "engine/core/template.h"
#include "engine/ui/ui_scene.h"
#include "framework/ui/animated_info.h"
#include "framework/ui/animated_info_panel.h"
#include "support/animated_ui.h"

namespace {

using Quillon::UI::AnimatedInfo;

// An info whose "Show" animation lasts half a second at speed 1.
engine::Template InfoTemplate(float animationSpeed) {
    return {"Info", [animationSpeed](engine::GameObject& root) {
                root.AddComponent<engine::Animator>(test_support::TriggerController({{"Show", 0.5f}}));
                auto& info = root.AddComponent<AnimatedInfo>();
                info.SetInfoName("info");
                info.SetAnimationTriggerName("Show");
                info.SetAnimationSpeed(animationSpeed);
            }};
}

struct InfoScene {
    ui_test::UiScene ui;
    Quillon::UI::AnimatedInfoPanel& panel =
        ui.scene.CreateGameObject("Infos").AddComponent<Quillon::UI::AnimatedInfoPanel>();
};

TEST(AnimatedInfo, EndsItselfOnceItsAnimationHasPlayedAtItsSpeed) {
    for (const float speed : {1.0f, 2.0f}) {
        SCOPED_TRACE(speed);
        InfoScene scene;
        AnimatedInfo* created = scene.panel.CreateInfo(InfoTemplate(speed));
        ASSERT_NE(created, nullptr);
        const engine::Ref<AnimatedInfo> info = created->SelfRef<AnimatedInfo>();
        const int frames = test_support::StepUntil([&info] { return !test_support::OnScreen(info); });
        // 0.5 s at speed 1 and 0.25 s at speed 2, with three frames of slack for starting and
        // removing.
        EXPECT_NEAR(static_cast<float>(frames) * test_support::Frame, 0.5f / speed, 3.0f * test_support::Frame);
        EXPECT_EQ(scene.panel.GetTransform().ChildCount(), 0u);
    }
}

TEST(AnimatedInfo, AnInfoThatNeverEndsItsAnimationStaysOnScreenAndInItsGroup) {
    InfoScene scene;
    // At speed 0 the animation stands still, so the info has no end to wait for.
    const engine::Ref<AnimatedInfo> frozen = scene.panel.CreateInfo(InfoTemplate(0.0f))->SelfRef<AnimatedInfo>();
    // Five seconds, ten times what the animation takes at speed 1.
    scene.ui.Step(300);
    ASSERT_TRUE(test_support::OnScreen(frozen));
    // Still counted: a cap of one makes room by removing it.
    scene.panel.CreateInfo(InfoTemplate(1.0f), 1);
    // The new info has the same info name, "info", and so shares the frozen one's cap.
    scene.ui.Step();
    EXPECT_FALSE(test_support::OnScreen(frozen));
}

} // namespace
