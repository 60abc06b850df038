/*
 * Tests the animator as a component: playback speed, freezing, disabling, swapping controllers and
 * destruction. Most tests step for a known number of frames, change one thing, step again and
 * compare normalized time, which shows whether the playhead moved. The clips here last one second,
 * so 30 frames at normal speed are half a pass.
 */
#include <gtest/gtest.h>

#include "animator_fixture.h"
#include "engine/core/transform.h"

namespace {

using animator_test::AnimatorTest;
using animator_test::HoldX;
using animator_test::State;
using engine::AnimatorParameterType;

struct SpeedCase {
    float animatorSpeed;
    float multiplier;
    // Product of the three speeds and the half second played. With the state's own speed of 0.5, a
    // multiplier of 3 gives 0.5 * 0.5 * 3 = 0.75.
    float expectedAfterHalfASecond;
};

// WithParamInterface rather than TestWithParam, because AnimatorTest already derives from
// testing::Test and a second copy of that base would be ambiguous.
class AnimatorSpeeds : public AnimatorTest, public ::testing::WithParamInterface<SpeedCase> {};

TEST_P(AnimatorSpeeds, ScaleThePlayheadTogether) {
    const SpeedCase& speeds = GetParam();
    auto walk = State("Walk", HoldX("Walk", 0.0f, 1.0f, true));
    walk.Speed = 0.5f;
    walk.SpeedParameter = "WalkSpeed";
    engine::Animator& animator = Add(OneLayer({{"WalkSpeed", AnimatorParameterType::Float, 1.0f}}, {walk}));
    animator.SetSpeed(speeds.animatorSpeed);
    animator.SetFloat("WalkSpeed", speeds.multiplier);
    Steps(30);
    const engine::AnimatorStateInfo info = animator.GetCurrentAnimatorStateInfo(0);
    EXPECT_NEAR(info.NormalizedTime, speeds.expectedAfterHalfASecond, 1e-4f);
    // The state info keeps the state's speed and the parameter's multiplier apart, and the
    // animator's own speed appears in neither.
    EXPECT_EQ(info.Speed, 0.5f);
    EXPECT_EQ(info.SpeedMultiplier, speeds.multiplier);
}

// The rows with a zero show that either factor alone stops the playhead.
INSTANTIATE_TEST_SUITE_P(AnimatorSpeedTable, AnimatorSpeeds,
                         ::testing::Values(SpeedCase{1.0f, 1.0f, 0.25f}, SpeedCase{2.0f, 1.0f, 0.5f},
                                           SpeedCase{1.0f, 3.0f, 0.75f}, SpeedCase{0.0f, 3.0f, 0.0f},
                                           SpeedCase{1.0f, 0.0f, 0.0f}));

TEST_F(AnimatorTest, SpeedZeroFreezesThePoseToo) {
    auto clip = std::make_shared<engine::AnimationClip>();
    clip->Name = "Slide";
    clip->Tracks.push_back({"", engine::TrackProperty::LocalPosition, {{0.0f, {0, 0, 0}}, {1.0f, {6, 0, 0}}}, {}});
    engine::Animator& animator = Add(OneLayer({}, {State("Slide", clip)}));
    Steps(30);
    // Held by value, so that later steps cannot change what the frozen pose is compared with.
    const engine::Vector3 held = character.GetTransform().LocalPosition();
    EXPECT_NEAR(held.x, 3.0f, 1e-4f);
    animator.SetSpeed(0.0f);
    Steps(30);
    EXPECT_EQ(character.GetTransform().LocalPosition(), held);
    EXPECT_NEAR(animator.GetCurrentAnimatorStateInfo(0).NormalizedTime, 0.5f, 1e-4f);
}

TEST_F(AnimatorTest, DisabledAnimatorHoldsItsStateAndCarriesOnWhenEnabled) {
    engine::Animator& animator = Add(OneLayer({}, {State("Walk", HoldX("Walk", 0.0f, 1.0f, true))}));
    Steps(15);
    animator.SetEnabled(false);
    Steps(30);
    EXPECT_NEAR(animator.GetCurrentAnimatorStateInfo(0).NormalizedTime, 0.25f, 1e-4f);
    // Done before the animator is enabled again, so no step runs with both switched on. The next
    // 30 frames then show that an inactive object stops playback even with its component enabled.
    character.SetActive(false);
    animator.SetEnabled(true);
    Steps(30);
    EXPECT_NEAR(animator.GetCurrentAnimatorStateInfo(0).NormalizedTime, 0.25f, 1e-4f);
    character.SetActive(true);
    // 15 frames before the pause and 15 after make half a pass; the 60 in between do not count.
    Steps(15);
    EXPECT_NEAR(animator.GetCurrentAnimatorStateInfo(0).NormalizedTime, 0.5f, 1e-4f);
}

TEST_F(AnimatorTest, ANewControllerStartsOverAndMissingLayersReadEmpty) {
    engine::AnimatorControllerDefinition definition =
        OneLayer({{"Fast", AnimatorParameterType::Bool, 1.0f}}, {State("Walk", HoldX("Walk", 0.0f))});
    engine::Animator& animator = Add(definition);
    // Moved off its default of true, so the check after the swap can tell a reset parameter from
    // one carried over.
    animator.SetBool("Fast", false);
    Steps(30);
    animator.SetController(engine::AnimatorController::Create(definition));
    EXPECT_TRUE(animator.GetBool("Fast"));
    // Read without a step in between: the new controller is already in its first state at time 0.
    EXPECT_EQ(animator.GetCurrentAnimatorStateInfo(0).NormalizedTime, 0.0f);
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Walk"));
    // Only layer 0 exists. An index past the end or below zero gives an empty answer instead of
    // failing.
    EXPECT_EQ(animator.GetCurrentAnimatorStateInfo(3).NameHash, 0u);
    EXPECT_FALSE(animator.IsInTransition(-1));

    // Null is allowed and leaves the animator without layers, and stepping it must still work.
    animator.SetController(nullptr);
    Steps(1);
    EXPECT_EQ(animator.LayerCount(), 0);
}

// Run under the address sanitizer: the frame loop must not reach an animator once it is destroyed.
TEST_F(AnimatorTest, DestroyedAnimatorLeavesTheFrameLoop) {
    engine::GameObject& other = scene.CreateGameObject("Other");
    engine::Animator& doomed = other.AddComponent<engine::Animator>(
        engine::AnimatorController::Create(OneLayer({}, {State("Walk", HoldX("Walk", 1.0f))})));
    // Lets the animator take part in the frame loop first, so that there is something to leave.
    Steps(2);
    EXPECT_TRUE(doomed.GetCurrentAnimatorStateInfo(0).IsName("Walk"));
    // `doomed` must not be used from here on. No check follows: the three steps are the test, as
    // they would touch freed memory if the loop still held the animator.
    runtime.Scenes().Destroy(other);
    Steps(3);
}

} // namespace
