/*
 * Checks what the animator writes to transforms: blending, values put back, procedural curves,
 * layer order and tracks without a target. The fixture hangs Body under the character and Hand
 * under Body, and tracks reach them by paths relative to the character, such as "Body/Hand". Poses
 * are read from the transforms after stepping.
 */
#include <gtest/gtest.h>

#include <memory>

#include "animator_fixture.h"
#include "engine/core/transform.h"
#include "support/test_support.h"

namespace {

using animator_test::AnimatorTest;
using animator_test::HoldX;
using animator_test::On;
using animator_test::State;
using engine::AnimatorParameterType;
using engine::TrackProperty;
using engine::Vector3;

class AnimatorPoseTest : public AnimatorTest {
protected:
    AnimatorPoseTest() {
        // Neither value is a default, so a return to the bound pose can be told from a reset to
        // scale 1 or no rotation.
        body.SetLocalScale(Vector3(2.0f));
        hand.SetLocalEulerAngles({0.0f, 0.0f, 10.0f});
    }

    // Hand is created under Body, so Body must be declared first.
    engine::Transform& body = scene.CreateGameObject("Body", &character.GetTransform()).GetTransform();
    engine::Transform& hand = scene.CreateGameObject("Hand", &body).GetTransform();
};

TEST_F(AnimatorPoseTest, ChildTracksBlendInAndReturnToTheirBoundValues) {
    auto wave = std::make_shared<engine::AnimationClip>();
    wave->Name = "Wave";
    wave->Loop = true;
    // Rotation keys are Euler angles in degrees.
    wave->Tracks.push_back({"Body/Hand", TrackProperty::LocalRotation, {{0.0f, {0.0f, 0.0f, 90.0f}}}, {}});
    wave->Tracks.push_back({"Body", TrackProperty::LocalScale, {{0.0f, Vector3(4.0f)}}, {}});
    auto rest = State("Rest");
    rest.Transitions.push_back(On("Wave", "Go", engine::ConditionMode::IsTrue, 0.0f, 0.5f));
    auto waving = State("Wave", wave);
    waving.Transitions.push_back(On("Rest", "Go"));
    engine::Animator& animator = Add(OneLayer({{"Go", AnimatorParameterType::Trigger}}, {rest, waving}));
    // Taken before the first step, while the hand still has its own rotation.
    const engine::Quaternion handRest = hand.LocalRotation();

    animator.SetTrigger("Go");
    // One step starts the transition and 15 of its 30 blend frames follow, so the pose is halfway:
    // scale from 2 to 4 gives 3, and the angle from 10 to 90 gives 50.
    Steps(16);
    EXPECT_NEAR(body.LocalScale().x, 3.0f, 1e-3f);
    EXPECT_NEAR(hand.LocalEulerAngles().z, 50.0f, 0.05f);
    Steps(15);
    EXPECT_EQ(body.LocalScale(), Vector3(4.0f));
    EXPECT_NEAR(hand.LocalEulerAngles().z, 90.0f, 1e-3f);

    animator.SetTrigger("Go");
    Steps(1);
    // Rest has no clip, yet the scale does not stay at 4: properties the state does not animate go
    // back to their bound values. This transition has no duration, so one step is enough.
    EXPECT_EQ(body.LocalScale(), Vector3(2.0f));
    EXPECT_EQ(hand.LocalRotation(), handRest);
}

TEST_F(AnimatorPoseTest, ProceduralCurvesFollowTheNormalisedTimeOfAPass) {
    auto bob = std::make_shared<engine::AnimationClip>();
    bob->Name = "Bob";
    bob->Length = 2.0f;
    bob->Loop = true;
    bob->Tracks.push_back({"Body", TrackProperty::LocalPosition, {}, [](float t) { return Vector3(0.0f, t, 0.0f); }});
    Add(OneLayer({}, {State("Bob", bob)}));
    // 150 frames are 2.5 seconds, or 1.25 passes of the 2-second clip. The curve receives 0.25,
    // neither the seconds into the pass (0.5) nor the unwrapped 1.25.
    Steps(150);
    EXPECT_NEAR(body.LocalPosition().y, 0.25f, 1e-4f);
}

TEST_F(AnimatorPoseTest, LaterLayersOverrideWhatBothAnimate) {
    engine::AnimatorControllerDefinition definition = OneLayer({}, {State("Walk", HoldX("Walk", 1.0f))});
    auto wave = std::make_shared<engine::AnimationClip>();
    wave->Name = "Lean";
    wave->Tracks.push_back({"", TrackProperty::LocalPosition, {{0.0f, {5.0f, 0.0f, 0.0f}}}, {}});
    wave->Tracks.push_back({"Body/Hand", TrackProperty::LocalScale, {{0.0f, Vector3(0.5f)}}, {}});
    definition.Layers.push_back({"Upper", "", {State("Lean", wave)}, {}});
    Add(definition);
    Steps(1);
    // The later layer's 5 replaces the first layer's 1; they are neither added (6) nor averaged
    // (3).
    EXPECT_EQ(character.GetTransform().LocalPosition().x, 5.0f);
    EXPECT_EQ(hand.LocalScale(), Vector3(0.5f));
}

TEST_F(AnimatorPoseTest, TracksOfMissingObjectsAreLeftOutWithAWarning) {
    test_support::LogCapture log;
    auto clip = HoldX("Walk", 3.0f);
    // HoldX returns a pointer to a const clip, so a copy is needed to add a track.
    auto withMissing = std::make_shared<engine::AnimationClip>(*clip);
    withMissing->Tracks.push_back({"Body/Tail", TrackProperty::LocalScale, {{0.0f, Vector3(9.0f)}}, {}});
    Add(OneLayer({}, {State("Walk", withMissing)}));
    Steps(2);
    // Two steps but one warning: a missing path is not reported again on each frame.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, {"Body/Tail"}), 1);
    EXPECT_EQ(character.GetTransform().LocalPosition().x, 3.0f);
}

} // namespace
