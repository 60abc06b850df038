/*
 * Checks that a StateMachineController drives itself: it enters the base states of its layers on
 * creation and updates them with the runtime's steps. The fixture supplies a scene, a character
 * and an idle state that writes its calls to a journal.
 */
#include "game/characters/state_machine_controller.h"

#include <gtest/gtest.h>

#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "framework/state_machine/recording_state.h"

namespace {

using Quillon::State;
using state_machine_test::Journal;
using state_machine_test::RecordingState;

constexpr float Frame = 1.0f / 60.0f;

class StateMachineControllerTest : public testing::Test {
protected:
    Journal journal;
    engine::Runtime runtime;
    // Scene, character and idle are each built from members declared above them, so the order of
    // these lines matters.
    engine::Scene& scene = runtime.Scenes().CreateScene("Test");
    engine::GameObject& character = scene.CreateGameObject("Character");
    RecordingState& idle = character.AddComponent<RecordingState>(journal, "Idle");
};

TEST_F(StateMachineControllerTest, EntersBaseStatesWhenCreatedAndTicksEveryFrame) {
    auto& machine = character.AddComponent<game::StateMachineController>(
        std::vector<Quillon::StateMachine::Layer>{{"Move", idle.SelfRef<State>()}, {"Tool", {}}});
    // The enter is in the journal before the first step, and the layer without a state stays at
    // null.
    EXPECT_EQ(journal, (Journal{"Idle.enter 0"}));
    EXPECT_EQ(machine.CurrentState(1), nullptr);

    runtime.Step(Frame);
    runtime.Step(Frame);
    EXPECT_EQ(journal, (Journal{"Idle.enter 0", "Idle.update 0", "Idle.update 0"}));
}

TEST_F(StateMachineControllerTest, LayersWiredInsideABatchAreEnteredWhenItCloses) {
    runtime.Scenes().BeginBatch();
    auto& machine = character.AddComponent<game::StateMachineController>();
    // This layer arrives after AddComponent has returned, which works because entering waits for
    // EndBatch.
    machine.Layers.push_back({"Move", idle.SelfRef<State>()});
    EXPECT_TRUE(journal.empty());
    runtime.Scenes().EndBatch();

    EXPECT_EQ(machine.CurrentState(0), &idle);
}

} // namespace
