/*
 * Drives an animator through its state machine and checks what it reports: the current and next
 * state, normalized time, and events. Tests build a definition with the fixture's helpers, change
 * parameters between steps, and count frames at 60 per second to land just before or after a
 * switch. Parameter changes take effect at the next step, so a set without a step changes no
 * state.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "animator_fixture.h"
#include "engine/core/transform.h"

namespace {

using animator_test::AnimatorTest;
using animator_test::AtExitTime;
using animator_test::HoldX;
using animator_test::On;
using animator_test::State;
using engine::AnimatorParameterType;
using engine::ConditionMode;

// Both states leave on the same trigger, so a trigger that outlived its transition would show up
// as a bounce between them.
TEST_F(AnimatorTest, TriggerTakesItsTransitionOnceAndIsUsedUp) {
    auto idle = State("Idle");
    idle.Transitions.push_back(On("Run", "Go"));
    auto run = State("Run");
    run.Transitions.push_back(On("Idle", "Go"));
    engine::Animator& animator = Add(OneLayer({{"Go", AnimatorParameterType::Trigger}}, {idle, run}));

    animator.SetTrigger("Go");
    Steps(1);
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Run"));
    // Still set, it would send the layer straight back.
    Steps(5);
    // Five is odd on purpose: a layer flipping on each step would now be in Idle, while an even
    // count would hide the fault.
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Run"));

    animator.SetTrigger("Go");
    // Cleared before a step sees it, so the trigger must leave no trace.
    animator.ResetTrigger("Go");
    Steps(1);
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Run"));
    animator.SetTrigger("Go");
    Steps(1);
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Idle"));
}

// The clip lasts 0.5 seconds, which is 30 frames. After 29 the normalized time is about 0.967,
// short of the exit time of 1; the 30th frame reaches it.
TEST_F(AnimatorTest, ExitTimeTransitionWaitsForTheEndOfTheClip) {
    auto attack = State("Attack", HoldX("Swing", 1.0f, 0.5f, false));
    attack.Transitions.push_back(AtExitTime("Idle", 1.0f));
    auto idle = State("Idle");
    engine::AnimatorControllerDefinition definition = OneLayer({}, {attack, idle});
    engine::Animator& animator = Add(definition);

    Steps(29);
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Attack"));
    Steps(1);
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Idle"));
}

// Below 1, an exit time is a point of every pass: the transition waits for the next pass to reach it.
TEST_F(AnimatorTest, ExitTimeBelowOneIsTakenAtThatPointOfALaterPass) {
    auto walk = State("Walk", HoldX("Walk", 0.0f, 1.0f, true));
    // Slightly over one half, so that the check at 1.5 passes is clearly before the exit point and
    // does not hang on float rounding.
    auto stop = AtExitTime("Stand", 0.51f);
    // Joins the exit time rather than replacing it: the transition needs both.
    stop.Conditions.push_back({"Tired", ConditionMode::IsTrue, 0.0f});
    walk.Transitions.push_back(stop);
    engine::Animator& animator = Add(OneLayer({{"Tired", AnimatorParameterType::Bool}}, {walk, State("Stand")}));

    Steps(72);  // 1.2 passes: past this pass's exit point
    animator.SetBool("Tired", true);
    // 72 + 18 = 90 frames make 1.5 passes, still short of 1.51. The next frame reaches about 1.517
    // and the transition is taken.
    Steps(18);
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Walk"));
    EXPECT_NEAR(animator.GetCurrentAnimatorStateInfo(0).NormalizedTime, 1.5f, 1e-4f);
    Steps(1);
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Stand"));
}

TEST_F(AnimatorTest, TransitionBlendsOverItsDurationAndReportsBothStates) {
    auto idle = State("Idle", HoldX("Idle", 0.0f));
    // A duration of 0.25 seconds is 15 frames of blending.
    idle.Transitions.push_back(On("Run", "Go", ConditionMode::IsTrue, 0.0f, 0.25f));
    engine::Animator& animator =
        Add(OneLayer({{"Go", AnimatorParameterType::Trigger}}, {idle, State("Run", HoldX("Run", 10.0f))}));
    Steps(1);
    animator.SetTrigger("Go");

    // This step starts the transition but adds nothing to the blend. Until the blend ends, the
    // source stays the current state and the destination is reported as the next one.
    Steps(1);
    EXPECT_TRUE(animator.IsInTransition(0));
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    EXPECT_TRUE(animator.GetNextAnimatorStateInfo(0).IsName("Run"));
    // Seven of 15 blend frames take x from 0 towards 10, to about 4.667. The eight steps further
    // down complete the 15.
    Steps(7);
    EXPECT_NEAR(character.GetTransform().LocalPosition().x, 10.0f * 7.0f / 15.0f, 1e-3f);
    EXPECT_TRUE(animator.IsInTransition(0));
    Steps(8);
    EXPECT_FALSE(animator.IsInTransition(0));
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Run"));
    // A hash of 0 stands for no next state.
    EXPECT_EQ(animator.GetNextAnimatorStateInfo(0).NameHash, 0u);
    EXPECT_EQ(character.GetTransform().LocalPosition().x, 10.0f);
}

TEST_F(AnimatorTest, LoopingStateCountsPassesInItsNormalizedTime) {
    engine::Animator& animator = Add(OneLayer({}, {State("Walk", HoldX("Walk", 0.0f, 2.0f, true))}));
    // 180 frames are 3 seconds, or 1.5 passes of a 2-second clip. The whole part is kept, not
    // wrapped away.
    Steps(180);
    const engine::AnimatorStateInfo info = animator.GetCurrentAnimatorStateInfo(0);
    EXPECT_NEAR(info.NormalizedTime, 1.5f, 1e-4f);
    EXPECT_TRUE(info.IsName("Walk"));
    EXPECT_FALSE(info.IsName("Run"));
    EXPECT_EQ(info.Length, 2.0f);
    EXPECT_TRUE(info.Loop);
}

// Hit is a bool, so unlike a trigger it still holds after the transition. Without the exception
// for its own destination, Flinch would be entered anew during the ten steps, and the recorder
// would log more than one entry.
TEST_F(AnimatorTest, AnyStateTransitionLeavesEveryStateButNotItsOwnDestination) {
    engine::AnimatorControllerDefinition definition =
        OneLayer({{"Hit", AnimatorParameterType::Bool}}, {State("Idle"), State("Flinch")});
    definition.Layers[0].AnyStateTransitions.push_back(On("Flinch", "Hit"));
    std::vector<std::string> entered;
    struct Recorder : engine::StateMachineBehaviour {
        explicit Recorder(std::vector<std::string>& log) : log(&log) {}
        void OnStateEnter(engine::Animator&, const engine::AnimatorStateInfo&, int) override { log->push_back("Flinch"); }
        std::vector<std::string>* log;
    };
    // The definition takes a factory, not an instance. The recorder keeps a pointer to `entered`,
    // so that vector must outlive the steps.
    definition.Layers[0].States[1].Behaviours.push_back([&] { return std::make_unique<Recorder>(entered); });
    engine::Animator& animator = Add(definition);

    animator.SetBool("Hit", true);
    Steps(10);
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Flinch"));
    EXPECT_EQ(entered.size(), 1u);
}

// The two lists run in parallel: entry i of both belongs to the same event.
struct EventLog {
    std::vector<std::string> names;
    std::vector<float> times;
};

TEST_F(AnimatorTest, ClipEventsFireOncePerPassInTimeOrder) {
    auto clip = HoldX("Walk", 0.0f, 0.5f, true, {{0.0f, "foot step left"}, {0.5f, "foot step right"}});
    engine::Animator& animator = Add(OneLayer({}, {State("Walk", clip)}));
    EventLog log;
    animator.OnAnimationEvent.AddListener([&](const engine::AnimationEventInfo& event) {
        log.names.emplace_back(event.Name);
        log.times.push_back(event.StateInfo.NormalizedTime);
        EXPECT_EQ(event.LayerIndex, 0);
        EXPECT_TRUE(event.StateInfo.IsName("Walk"));
    });
    // Two passes, then one long frame that crosses more than a pass and still fires each event once.
    Steps(60);
    runtime.Step(0.55f);
    // With 0.5-second passes, "left" falls at 0, 0.5, 1.0 and 1.5 seconds and "right" at 0.5, 1.0
    // and 1.5. The run ends at 1.55, which gives seven events. At a seam the old pass's "right"
    // comes before the new pass's "left".
    const std::vector<std::string> expected{"foot step left", "foot step right", "foot step left", "foot step right",
                                            "foot step left", "foot step right", "foot step left"};
    EXPECT_EQ(log.names, expected);
    // The event at 0 reports the playhead after the frame that fired it, not its own time: 1/60
    // second over a 0.5-second clip is 1/30.
    EXPECT_NEAR(log.times.front(), 1.0f / 30.0f, 1e-5f);
}

} // namespace
