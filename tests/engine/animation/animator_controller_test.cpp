/*
 * Checks how a controller definition is turned into a controller: names become indices when it is
 * sound, and a faulty one yields null plus a logged error. The fault cases share one sound
 * definition, Valid(). A case's function breaks a fresh copy in one place, so the refusal can only
 * come from that change.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "animator_fixture.h"
#include "support/test_support.h"

namespace {

using animator_test::AtExitTime;
using animator_test::HoldX;
using animator_test::On;
using animator_test::State;
using engine::AnimatorControllerDefinition;
using engine::AnimatorParameterType;
using engine::ConditionMode;

// Idle <-> Walk on a trigger and a float, the shape the faulty cases below each break in one place.
AnimatorControllerDefinition Valid() {
    AnimatorControllerDefinition definition;
    definition.Name = "Hero";
    definition.Parameters = {{"Go", AnimatorParameterType::Trigger}, {"Speed", AnimatorParameterType::Float}};
    auto idle = State("Idle", HoldX("Idle", 0.0f));
    idle.Transitions.push_back(On("Walk", "Go"));
    // Event times must ascend for the definition to be accepted; the "events out of order" case
    // swaps them.
    auto walk = State("Walk", HoldX("Walk", 1.0f, 1.0f, true, {{0.2f, "step"}, {0.7f, "step"}}));
    walk.Transitions.push_back(On("Idle", "Speed", ConditionMode::Less, 0.1f));
    walk.SpeedParameter = "Speed";
    // The order of states matters: the index checks and the Walk() helper below count on Idle
    // being 0 and Walk being 1.
    definition.Layers.push_back({"Base", "Idle", {idle, walk}, {}});
    return definition;
}

TEST(AnimatorController, ResolvesNamesToIndices) {
    const auto controller = engine::AnimatorController::Create(Valid());
    ASSERT_NE(controller, nullptr);
    const auto& layer = controller->Layers().at(0);
    EXPECT_EQ(layer.defaultState, 0);
    EXPECT_EQ(layer.states[0].transitions[0].destination, 1);
    // "Speed" is the second entry in Parameters, hence index 1.
    EXPECT_EQ(layer.states[1].transitions[0].conditions[0].parameter, 1);
    EXPECT_EQ(layer.states[1].speedParameter, 1);
    EXPECT_EQ(controller->FindParameter(engine::AnimatorHash("Go")), 0);
    // An unknown name gives -1, so a result must be checked before it is used as an index.
    EXPECT_EQ(controller->FindParameter(engine::AnimatorHash("Nope")), -1);
}

struct Fault {
    const char* what;
    // Edits the definition in place, before it is handed to Create.
    std::function<void(AnimatorControllerDefinition&)> breakIt;
    // Fragments expected in the error besides the controller's name, which the test adds itself.
    std::vector<std::string> messageParts;
};

class AnimatorControllerFaults : public ::testing::TestWithParam<Fault> {};

TEST_P(AnimatorControllerFaults, AreLoggedWithTheirPlaceAndGiveNoController) {
    // Has to exist before Create runs, or the error would be logged before anything captures it.
    test_support::LogCapture log;
    AnimatorControllerDefinition definition = Valid();
    GetParam().breakIt(definition);
    EXPECT_EQ(engine::AnimatorController::Create(definition), nullptr);
    std::vector<std::string> parts{"Hero"};
    parts.insert(parts.end(), GetParam().messageParts.begin(), GetParam().messageParts.end());
    // Exactly one: a single fault must not set off a second error with the same text.
    EXPECT_EQ(log.Count(engine::LogLevel::Error, parts), 1);
}

engine::AnimatorStateDefinition& Walk(AnimatorControllerDefinition& d) { return d.Layers[0].States[1]; }

// Some rows depend on details of Valid(). Clearing Walk's conditions leaves a transition with
// neither a condition nor an exit time, which would be taken every frame. "Go" fails as a speed
// parameter because it is a trigger, not a float. With events at 0.7 and then 0.2, the error names
// the later entry, "b".
INSTANTIATE_TEST_SUITE_P(
    AnimatorControllerFaultTable, AnimatorControllerFaults,
    ::testing::Values(
        Fault{"unknown destination", [](auto& d) { Walk(d).Transitions[0].Destination = "Run"; },
              {"state 'Walk'", "transition 0 to 'Run'", "unknown destination"}},
        Fault{"unknown parameter", [](auto& d) { Walk(d).Transitions[0].Conditions[0].Parameter = "Pace"; },
              {"state 'Walk'", "unknown parameter 'Pace'"}},
        Fault{"mode that does not fit", [](auto& d) { Walk(d).Transitions[0].Conditions[0].Mode = ConditionMode::IsTrue; },
              {"does not fit", "'Speed'"}},
        Fault{"taken every frame", [](auto& d) { Walk(d).Transitions[0].Conditions.clear(); }, {"every frame"}},
        Fault{"repeated state", [](auto& d) { d.Layers[0].States.push_back(State("Idle")); }, {"clashes with state 'Idle'"}},
        Fault{"repeated parameter", [](auto& d) { d.Parameters.push_back({"Go", AnimatorParameterType::Bool}); },
              {"parameter 'Go'"}},
        Fault{"unknown default", [](auto& d) { d.Layers[0].DefaultState = "Sleep"; }, {"layer 'Base'", "'Sleep'"}},
        Fault{"speed parameter of another type", [](auto& d) { Walk(d).SpeedParameter = "Go"; }, {"speed parameter 'Go'"}},
        Fault{"events out of order",
              [](auto& d) { Walk(d).Clip = HoldX("Walk", 1.0f, 1.0f, true, {{0.7f, "a"}, {0.2f, "b"}}); },
              {"event 'b'"}},
        Fault{"any-state transition to nowhere",
              [](auto& d) { d.Layers[0].AnyStateTransitions.push_back(AtExitTime("Fly", 1.0f)); },
              {"any state", "'Fly'"}}),
    [](const ::testing::TestParamInfo<Fault>& info) {
        // GoogleTest allows only letters, digits and underscores in these names, so "any-state
        // transition to nowhere" becomes "anystatetransitiontonowhere". A new case needs a text
        // that stays unique after this, and any other punctuation must be erased here too.
        std::string name = info.param.what;
        std::erase_if(name, [](char c) { return c == ' ' || c == '-'; });
        return name;
    });

} // namespace
