/*
 * Builds small animator definitions and runs them frame by frame for the animator tests. The free
 * functions make clips, states and transitions, OneLayer gathers them into a definition, and Add
 * turns that into a controller and puts an animator on the character. Tests then set parameters
 * and call Steps, since playback moves only when the runtime steps.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"

namespace animator_test {

// Tests count in these frames: 60 steps are one second, 15 are a quarter.
constexpr float Frame = 1.0f / 60.0f;

// A clip that holds the animator object's local x at `x`, `length` seconds long.
inline std::shared_ptr<const engine::AnimationClip> HoldX(const std::string& name, float x, float length = 1.0f,
                                                          bool loop = true,
                                                          std::vector<engine::AnimationClipEvent> events = {}) {
    auto clip = std::make_shared<engine::AnimationClip>();
    clip->Name = name;
    clip->Length = length;
    clip->Loop = loop;
    // A track holds its value beyond its keys, so one key at 0 keeps x constant for the whole
    // clip.
    clip->Tracks.push_back({"", engine::TrackProperty::LocalPosition, {{0.0f, engine::Vector3(x, 0.0f, 0.0f)}}, {}});
    clip->Events = std::move(events);
    return clip;
}

// The clip may be left null, for tests that care only about which state is current.
inline engine::AnimatorStateDefinition State(const std::string& name,
                                             std::shared_ptr<const engine::AnimationClip> clip = nullptr) {
    engine::AnimatorStateDefinition state;
    state.Name = name;
    state.Clip = std::move(clip);
    return state;
}

// With the default duration of 0 the switch is complete within the step that takes it; a longer
// one blends over that many seconds.
inline engine::AnimatorTransitionDefinition On(const std::string& destination, const std::string& parameter,
                                               engine::ConditionMode mode = engine::ConditionMode::IsTrue,
                                               float threshold = 0.0f, float duration = 0.0f) {
    engine::AnimatorTransitionDefinition transition;
    transition.Destination = destination;
    transition.Conditions.push_back({parameter, mode, threshold});
    transition.Duration = duration;
    return transition;
}

// The exit time counts passes of the clip, not seconds: 1.0 on a half-second clip is reached after
// 0.5 seconds. Conditions start empty, and a test may add some.
inline engine::AnimatorTransitionDefinition AtExitTime(const std::string& destination, float exitTime,
                                                       float duration = 0.0f) {
    engine::AnimatorTransitionDefinition transition;
    transition.Destination = destination;
    transition.HasExitTime = true;
    transition.ExitTime = exitTime;
    transition.Duration = duration;
    return transition;
}

// A runtime with one object, "Character", to put animators on.
class AnimatorTest : public ::testing::Test {
protected:
    void Steps(int frames, float seconds = Frame) {
        for (int i = 0; i < frames; ++i) {
            runtime.Step(seconds);
        }
    }

    engine::Animator& Add(const engine::AnimatorControllerDefinition& definition) {
        auto controller = engine::AnimatorController::Create(definition);
        // EXPECT rather than ASSERT, because ASSERT returns without a value and this method must
        // return a reference. After a failure here the test carries on with a null controller.
        EXPECT_NE(controller, nullptr);
        return character.AddComponent<engine::Animator>(std::move(controller));
    }

    // Tests list the state they want to start in first, since the layer begins there.
    static engine::AnimatorControllerDefinition OneLayer(std::vector<engine::AnimatorParameter> parameters,
                                                         std::vector<engine::AnimatorStateDefinition> states) {
        engine::AnimatorControllerDefinition definition;
        definition.Name = "Test";
        definition.Parameters = std::move(parameters);
        definition.Layers.push_back({"Base", "", std::move(states), {}});
        return definition;
    }

    // Members are initialised in the order they are declared, and the scene and character come
    // from the runtime, so it has to stay first.
    engine::Runtime runtime;
    engine::Scene& scene = runtime.Scenes().CreateScene("Animation");
    engine::GameObject& character = scene.CreateGameObject("Character");
};

} // namespace animator_test
