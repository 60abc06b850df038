/*
 * Tests parameter storage on its own, without an animator or frames. Controller() supplies four
 * parameters, one of each type, and Reset loads their defaults from it, so it comes before any
 * set, get or condition check. Conditions refer to parameters by index, while the setters and
 * getters go by name.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/animation/animator_parameters.h"
#include "support/test_support.h"

namespace {

using engine::AnimatorController;
using engine::AnimatorParameterType;
using engine::ConditionMode;

std::shared_ptr<const AnimatorController> Controller() {
    engine::AnimatorControllerDefinition definition;
    definition.Name = "Parameters";
    // The order fixes the indices used below: Speed 0, Level 1, IsRun 2, Open 3. Defaults are
    // written as floats whatever the type, so 1.0 makes the bool true; the trigger starts unset.
    definition.Parameters = {{"Speed", AnimatorParameterType::Float, 0.5f},
                             {"Level", AnimatorParameterType::Int, 2.0f},
                             {"IsRun", AnimatorParameterType::Bool, 1.0f},
                             {"Open", AnimatorParameterType::Trigger}};
    engine::AnimatorTransitionDefinition any;
    any.Destination = "Idle";
    // A transition with neither an exit time nor a condition is refused, and Create would then
    // return null.
    any.HasExitTime = true;
    engine::AnimatorStateDefinition idle;
    idle.Name = "Idle";
    idle.Transitions.push_back(any);
    definition.Layers.push_back({"Base", "Idle", {idle}, {}});
    return AnimatorController::Create(definition);
}

struct ConditionCase {
    int parameter;  // index in Controller()
    ConditionMode mode;
    float threshold;
    // Expected result right after Reset, with no setter called.
    bool holdsAtDefaults;
};

class AnimatorConditions : public ::testing::TestWithParam<ConditionCase> {};

TEST_P(AnimatorConditions, TestTheirParameterAgainstTheThreshold) {
    const auto controller = Controller();
    ASSERT_NE(controller, nullptr);
    engine::AnimatorParameters parameters;
    parameters.Reset(*controller);
    const ConditionCase& test = GetParam();
    EXPECT_EQ(parameters.Holds({test.parameter, test.mode, test.threshold}), test.holdsAtDefaults);
}

// Rows with a threshold equal to the value show that Greater and Less are strict: Speed is 0.5,
// and neither holds against 0.5. The last row expects false because a trigger is unset until
// something sets it.
INSTANTIATE_TEST_SUITE_P(
    AnimatorConditionTable, AnimatorConditions,
    ::testing::Values(ConditionCase{0, ConditionMode::Greater, 0.4f, true}, ConditionCase{0, ConditionMode::Greater, 0.5f, false},
                      ConditionCase{0, ConditionMode::Less, 0.6f, true}, ConditionCase{0, ConditionMode::Less, 0.5f, false},
                      ConditionCase{1, ConditionMode::Equals, 2.0f, true}, ConditionCase{1, ConditionMode::Equals, 3.0f, false},
                      ConditionCase{1, ConditionMode::NotEquals, 3.0f, true}, ConditionCase{1, ConditionMode::Greater, 1.0f, true},
                      ConditionCase{1, ConditionMode::Less, 2.0f, false}, ConditionCase{2, ConditionMode::IsTrue, 0.0f, true},
                      ConditionCase{2, ConditionMode::IsFalse, 0.0f, false}, ConditionCase{3, ConditionMode::IsTrue, 0.0f, false}));

TEST(AnimatorParameters, TakingATransitionUsesUpOnlyItsTriggers) {
    const auto controller = Controller();
    engine::AnimatorParameters parameters;
    parameters.Reset(*controller);
    parameters.SetTrigger("Open");
    parameters.SetBool("IsRun", true);
    // Built by hand, with indices where a definition has names: the conditions are Open (3) and
    // IsRun (2).
    const AnimatorController::Transition transition{0, {{3, ConditionMode::IsTrue, 0.0f}, {2, ConditionMode::IsTrue, 0.0f}},
                                                    false, 0.0f, 0.0f, 0.0f, false};
    EXPECT_TRUE(parameters.HoldsAll(transition));
    parameters.ConsumeTriggers(transition);
    // Fails because of Open alone; the next check shows that the bool in the same transition kept
    // its value.
    EXPECT_FALSE(parameters.HoldsAll(transition));
    EXPECT_TRUE(parameters.GetBool("IsRun"));
}

TEST(AnimatorParameters, UnknownOrMistypedNamesAreLoggedAndReadAsZero) {
    test_support::LogCapture log;
    const auto controller = Controller();
    engine::AnimatorParameters parameters;
    parameters.Reset(*controller);
    // Level is an Int, so this write is dropped with a warning, and the read below still finds the
    // default of 2.
    parameters.SetFloat("Level", 7.0f);
    parameters.SetTrigger("Missing");
    EXPECT_EQ(parameters.GetInt("Level"), 2);
    EXPECT_EQ(parameters.GetFloat("Level"), 0.0f);
    // One warning comes from SetFloat and one from GetFloat. GetInt matches the type and adds
    // none.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, {"Level"}), 2);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, {"trigger", "Missing"}), 1);
}

} // namespace
