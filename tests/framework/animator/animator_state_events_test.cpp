/*
 * Checks when moments attached to an animator state are announced. Play builds a controller whose
 * "Swing" state carries the moments in a state behaviour, and a listener on the same object copies
 * what it hears into a list. The tests step the runtime by whole frames and compare that list with
 * the moments the playback has passed. Loops, re-entry, leaving the state, upper layers and a
 * listener that arrives late are each covered.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "framework/animator/animator_state_event_listener.h"
#include "framework/animator/animator_state_events.h"

namespace {

constexpr float Frame = 1.0f / 60.0f;

using Moments = std::vector<Quillon::AnimatorStateEvents::EventInfo>;

// Keeps its own copy of the name and of the times, so entries can be compared after the callback
// has returned. The authored time is the fraction given in the list, while the played time goes on
// counting across loops, such as about 2.5 in the third pass.
struct Heard {
    std::string name;
    float authoredTime;
    int layer;
    float playedTime;
};

// A character whose animator plays one-second states "Swing" (looping) and "Rest", with the swing's
// moments on layer `layer`; the trigger "Again" restarts "Swing" and "Stop" goes to "Rest".
class AnimatorStateEventsTest : public ::testing::Test {
protected:
    // The listener is added before the animator, so it is already there when the starting state is
    // entered; listeners are looked up on entry, as the last test shows.
    void Play(Moments moments, int layer = 0, bool withListener = true) {
        if (withListener) {
            auto& listener = character.AddComponent<Quillon::AnimatorStateEventListener>();
            listener.OnAnimationEvent().AddListener([this](const Quillon::AnimatorStateEventInfo& info) {
                heard.push_back({std::string(info.eventName), info.normalizedTime, info.layerIndex,
                                 info.stateInfo.NormalizedTime});
            });
        }
        engine::AnimatorControllerDefinition definition;
        definition.Name = "Character";
        definition.Parameters = {{"Again", engine::AnimatorParameterType::Trigger, 0.0f},
                                 {"Stop", engine::AnimatorParameterType::Trigger, 0.0f}};
        for (int i = 0; i <= layer; ++i) {
            // Layers below the requested one have the same states but no moments, so whatever is
            // heard comes from the requested layer.
            definition.Layers.push_back(Layer("Layer " + std::to_string(i), i == layer ? moments : Moments{}));
        }
        character.AddComponent<engine::Animator>(engine::AnimatorController::Create(definition));
    }

    static engine::AnimatorLayerDefinition Layer(std::string name, Moments moments) {
        auto clip = std::make_shared<engine::AnimationClip>();
        clip->Name = "Swing";
        clip->Loop = true;
        engine::AnimatorStateDefinition swing;
        swing.Name = "Swing";
        swing.Clip = clip;
        // The list is captured by value because the factory runs after this function has returned,
        // and each call makes a separate behaviour from it.
        swing.Behaviours.push_back([moments] { return std::make_unique<Quillon::AnimatorStateEvents>(moments); });
        swing.Transitions.push_back(OnTrigger("Rest", "Stop"));
        engine::AnimatorStateDefinition rest;
        rest.Name = "Rest";
        engine::AnimatorTransitionDefinition again = OnTrigger("Swing", "Again");
        // Without this the trigger could not restart "Swing" while "Swing" is the state playing.
        again.CanTransitionToSelf = true;
        engine::AnimatorLayerDefinition definition;
        definition.Name = std::move(name);
        definition.DefaultState = "Swing";
        definition.States = {swing, rest};
        definition.AnyStateTransitions = {again};
        return definition;
    }

    static engine::AnimatorTransitionDefinition OnTrigger(std::string destination, std::string trigger) {
        engine::AnimatorTransitionDefinition transition;
        transition.Destination = std::move(destination);
        transition.Conditions.push_back({std::move(trigger), engine::ConditionMode::IsTrue, 0.0f});
        return transition;
    }

    void Steps(int frames) {
        for (int i = 0; i < frames; ++i) {
            runtime.Step(Frame);
        }
    }

    [[nodiscard]] std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const Heard& moment : heard) {
            names.push_back(moment.name);
        }
        return names;
    }

    engine::Runtime runtime;
    engine::Scene& scene = runtime.Scenes().CreateScene("Animation");
    engine::GameObject& character = scene.CreateGameObject("Character");
    std::vector<Heard> heard;
};

TEST_F(AnimatorStateEventsTest, AMomentFiresOncePerLoopAndAgainInTheNextLoop) {
    Play({{"damage", 0.5f}});
    // 29 frames are 29 / 60 = 0.483, just short of the moment at 0.5.
    Steps(29);
    EXPECT_TRUE(heard.empty());
    // 179 frames in total are 2.98 seconds, so 0.5, 1.5 and 2.5 have been passed and the fourth
    // pass has not begun.
    Steps(150);  // three seconds in: three passes through the half-way point
    ASSERT_EQ(heard.size(), 3u);
    for (std::size_t pass = 0; pass < heard.size(); ++pass) {
        SCOPED_TRACE(pass);
        EXPECT_EQ(heard[pass].name, "damage");
        EXPECT_EQ(heard[pass].authoredTime, 0.5f);
        EXPECT_EQ(heard[pass].layer, 0);
        // Heard in the first update at or after the moment of that pass.
        const float intoPass = heard[pass].playedTime - static_cast<float>(pass);
        EXPECT_GE(intoPass, 0.5f - 1e-4f);
        EXPECT_LT(intoPass, 0.5f + Frame);
    }
}

TEST_F(AnimatorStateEventsTest, AMomentAtTheStartFiresInTheFirstUpdateAndEqualTimesFireTogetherInListOrder) {
    Play({{"start", 0.0f}, {"foot step right", 0.25f}, {"foot step left", 0.25f}});
    Steps(1);
    EXPECT_EQ(Names(), std::vector<std::string>{"start"});
    // 15 frames in total reach 0.25, where both steps are due.
    Steps(14);
    EXPECT_EQ(Names(), (std::vector<std::string>{"start", "foot step right", "foot step left"}));
    // Equal played times show that both came from one update, not from two neighbouring ones.
    EXPECT_EQ(heard[1].playedTime, heard[2].playedTime);
}

TEST_F(AnimatorStateEventsTest, ReenteringTheSameStateRearmsItsMoments) {
    Play({{"damage", 0.5f}});
    // 36 frames are 0.6, so the moment has been heard once and the next pass has not started.
    Steps(36);
    ASSERT_EQ(heard.size(), 1u);
    character.GetComponent<engine::Animator>()->SetTrigger("Again");
    // Without the restart, playback would stand at 1.2 and the second moment would wait until 1.5.
    // Hearing it now means that re-entering started the state again from zero.
    Steps(36);
    EXPECT_EQ(heard.size(), 2u);
}

TEST_F(AnimatorStateEventsTest, LeavingTheStateFiresNothing) {
    Play({{"damage", 0.5f}});
    // 10 frames are 0.17, before the moment; the 120 that follow would have passed it twice had
    // "Swing" kept playing.
    Steps(10);
    character.GetComponent<engine::Animator>()->SetTrigger("Stop");
    Steps(120);
    EXPECT_TRUE(heard.empty());
}

TEST_F(AnimatorStateEventsTest, MomentsOfAnUpperLayerCarryItsIndex) {
    // Builds two layers, with the moments on the one at index 1.
    Play({{"damage", 0.5f}}, 1);
    Steps(31);
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].layer, 1);
}

TEST_F(AnimatorStateEventsTest, WithoutAListenerTheMomentsPassUnheard) {
    Play({{"damage", 0.0f}, {"damage", 0.5f}}, 0, false);
    Steps(90);
    // A listener added later is found at the next entry of the state.
    auto& listener = character.AddComponent<Quillon::AnimatorStateEventListener>();
    int count = 0;
    listener.OnAnimationEvent().AddListener([&](const Quillon::AnimatorStateEventInfo&) { ++count; });
    // A full second covers a whole loop with both moments, yet nothing is counted, since the state
    // was entered before the listener existed.
    Steps(60);
    EXPECT_EQ(count, 0);
    character.GetComponent<engine::Animator>()->SetTrigger("Again");
    // Re-entry finds the listener, and the moment at 0 is announced in that same update; the one
    // at 0.5 is not yet due.
    Steps(1);
    EXPECT_EQ(count, 1);
}

} // namespace
