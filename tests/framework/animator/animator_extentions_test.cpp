/*
 * Checks the normalized-time query on an animator and the routine that waits for it. The fixture
 * builds a controller with two states, and the tests step the runtime in frames of a sixtieth of a
 * second, so frame counts translate directly into fractions of the one-second state. A small
 * behaviour runs the waiting routine and records the frame in which it resumed. That frame is
 * compared with the one in which the query first holds.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>

#include "engine/animation/animator.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "framework/animator/animator_extentions.h"

namespace {

constexpr float Frame = 1.0f / 60.0f;

using Quillon::AnimatorExtentions::IsNormalizedTime;
using Quillon::AnimatorExtentions::IsNormalizedTimeRoutine;

// Notes the frame in which its wait ended.
class Waiter : public engine::Behaviour {
public:
    void Wait(engine::Animator& animator, float normalizedTime) {
        StartRoutine(IWait(animator, normalizedTime));
    }

    // Empty until the wait has ended, which lets a test tell "still waiting" from any frame
    // number.
    std::optional<std::int64_t> endedInFrame;

private:
    engine::Routine IWait(engine::Animator& animator, float normalizedTime) {
        // The routine is suspended here, so the line below runs in the frame that resumes it, not
        // in the one that called Wait.
        co_await IsNormalizedTimeRoutine(animator, 0, normalizedTime);
        endedInFrame = engine::Time::FrameCount();
    }
};

// An animator whose one-second state "Open" (not looping) goes to "Idle" on the trigger "Close", blending
// over a quarter of a second.
class AnimatorExtentionsTest : public ::testing::Test {
protected:
    AnimatorExtentionsTest() {
        auto clip = std::make_shared<engine::AnimationClip>();
        clip->Name = "Open";
        engine::AnimatorTransitionDefinition close;
        close.Destination = "Idle";
        close.Conditions.push_back({"Close", engine::ConditionMode::IsTrue, 0.0f});
        close.Duration = 0.25f;
        engine::AnimatorStateDefinition open;
        open.Name = "Open";
        open.Clip = clip;
        open.Transitions.push_back(close);
        engine::AnimatorStateDefinition idle;
        idle.Name = "Idle";
        idle.Clip = clip;
        engine::AnimatorControllerDefinition definition;
        definition.Name = "Panel";
        definition.Parameters.push_back({"Close", engine::AnimatorParameterType::Trigger, 0.0f});
        // The second name is the layer's starting state, so "Open" plays without any trigger.
        definition.Layers.push_back({"Base", "Open", {open, idle}, {}});
        animator = &panel.AddComponent<engine::Animator>(engine::AnimatorController::Create(definition));
    }

    void Steps(int frames) {
        for (int i = 0; i < frames; ++i) {
            runtime.Step(Frame);
        }
    }

    engine::Runtime runtime;
    engine::Scene& scene = runtime.Scenes().CreateScene("UI");
    engine::GameObject& panel = scene.CreateGameObject("Panel");
    // A pointer rather than a reference, because the animator is added in the constructor's body
    // once the definition is complete.
    engine::Animator* animator = nullptr;
};

TEST_F(AnimatorExtentionsTest, NormalizedTimeCountsOnlyOutsideTransitions) {
    // 30 frames are 0.5 of the one-second state, between the two thresholds below.
    Steps(30);
    EXPECT_FALSE(IsNormalizedTime(*animator, 0, 0.6f));
    EXPECT_TRUE(IsNormalizedTime(*animator, 0, 0.45f));
    animator->SetTrigger("Close");
    Steps(1);
    EXPECT_TRUE(animator->IsInTransition(0));
    // "Open" is well past 0.45 by now, so it is the running blend that makes the answer false.
    EXPECT_FALSE(IsNormalizedTime(*animator, 0, 0.45f));
    Steps(15);  // the blend is over: "Idle" has played a quarter
    EXPECT_FALSE(IsNormalizedTime(*animator, 0, 0.45f));
    EXPECT_TRUE(IsNormalizedTime(*animator, 0, 0.2f));
}

TEST_F(AnimatorExtentionsTest, TheRoutineEndsInTheFrameTheStateHasPlayedToTheTime) {
    auto& waiter = panel.AddComponent<Waiter>();
    waiter.Wait(*animator, 1.0f);
    std::int64_t reachedInFrame = 0;
    // 90 frames allow one and a half seconds for a one-second state, so a state that never reaches
    // its end fails the assertion below instead of looping forever.
    for (int i = 0; i < 90 && reachedInFrame == 0; ++i) {
        Steps(1);
        // Checked before reachedInFrame is set, so the waiter must still be waiting even in the
        // very frame where the state reaches its end.
        EXPECT_FALSE(waiter.endedInFrame && reachedInFrame == 0) << "ended before the state played to its end";
        if (IsNormalizedTime(*animator, 0, 1.0f)) {
            reachedInFrame = engine::Time::FrameCount();
        }
    }
    ASSERT_NE(reachedInFrame, 0);
    // Animators advance after routines, so the routine sees the end in the next frame.
    Steps(1);
    ASSERT_TRUE(waiter.endedInFrame);
    EXPECT_EQ(*waiter.endedInFrame, reachedInFrame + 1);
}

TEST_F(AnimatorExtentionsTest, TheRoutineNeverEndsInTheFrameItStartsEvenWhenTheTimeIsAlreadyReached) {
    // 70 frames exceed the 60 the state lasts; as it does not loop, it stays at its end.
    Steps(70);
    ASSERT_TRUE(IsNormalizedTime(*animator, 0, 1.0f));
    auto& waiter = panel.AddComponent<Waiter>();
    const std::int64_t startedBefore = engine::Time::FrameCount();
    waiter.Wait(*animator, 1.0f);
    // Read straight after Wait with no frame stepped, so a wait that finished on the spot would
    // show here.
    EXPECT_FALSE(waiter.endedInFrame);
    Steps(3);
    ASSERT_TRUE(waiter.endedInFrame);
    EXPECT_GT(*waiter.endedInFrame, startedBefore);
}

TEST_F(AnimatorExtentionsTest, TheRoutineEndsWhenTheAnimatorIsDestroyed) {
    // The waiter sits on its own object, so that destroying the panel ends the animator and not
    // the routine's owner.
    engine::GameObject& owner = scene.CreateGameObject("Owner");
    auto& waiter = owner.AddComponent<Waiter>();
    // Five lengths of the state cannot pass in the few frames stepped here, so the destruction is
    // what ends the wait.
    waiter.Wait(*animator, 5.0f);
    Steps(2);
    engine::Object::Destroy(panel);
    Steps(3);
    EXPECT_TRUE(waiter.endedInFrame);
}

} // namespace
