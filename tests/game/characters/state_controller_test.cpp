/*
 * Checks that a StateController leaves its state machine alone. Stepping the runtime neither
 * enters nor updates a state, so the caller has to use SetBaseState and UpdateLayers itself. A
 * RecordingState writes what happens to a shared journal, which the test compares as a whole.
 */
#include "game/characters/state_controller.h"

#include <gtest/gtest.h>

#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "framework/state_machine/recording_state.h"

namespace {

using Quillon::State;
using state_machine_test::Journal;
using state_machine_test::RecordingState;

TEST(StateControllerTest, NeitherEntersNorTicksByItself) {
    Journal journal;
    engine::Runtime runtime;
    engine::GameObject& character = runtime.Scenes().CreateScene("Test").CreateGameObject("Character");
    RecordingState& idle = character.AddComponent<RecordingState>(journal, "Idle");
    auto& machine = character.AddComponent<game::StateController>(
        std::vector<Quillon::StateMachine::Layer>{{"Move", idle.SelfRef<State>()}});

    for (int frame = 0; frame < 3; ++frame) {
        runtime.Step(1.0f / 60.0f);
    }
    EXPECT_EQ(machine.CurrentState(0), nullptr);

    machine.SetBaseState(0);
    // This step comes after the state was entered, so an update made by the frame itself would
    // show up in the journal.
    runtime.Step(1.0f / 60.0f);
    EXPECT_EQ(journal, (Journal{"Idle.enter 0"}));

    machine.UpdateLayers();
    EXPECT_EQ(journal, (Journal{"Idle.enter 0", "Idle.update 0"}));
}

} // namespace
