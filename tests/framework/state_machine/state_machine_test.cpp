/*
 * Checks a layered state machine by letting recording states and a change listener write into one
 * shared journal, then comparing it with the exact order expected. The fixture gives layer 0 the
 * base state A, layer 1 none and layer 2 the base state B, while C and D are spare states to
 * switch to by hand. Many tests call Drain after their setup, so that the comparison covers just
 * the step under test. No test steps the runtime: updates come from direct calls to UpdateLayer or
 * UpdateLayers.
 */
#include "framework/state_machine/state_machine.h"

#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "framework/state_machine/recording_state.h"
#include "support/test_support.h"

namespace {

using Quillon::State;
using Quillon::StateMachine;
using state_machine_test::Journal;
using state_machine_test::RecordingState;

class TestMachine : public StateMachine {
public:
    TestMachine() = default;
};

class StateMachineTest : public testing::Test {
protected:
    // Runs after the member initialisers below, so the references to A and B are already bound.
    // Filling Layers only names the base states and enters none of them; a test has to call
    // Initialize or SetState first.
    StateMachineTest() {
        machine.Layers = {{"Move", a.SelfRef<State>()}, {"Tool", {}}, {"Extra", b.SelfRef<State>()}};
        state_machine_test::RecordChanges(machine, journal);
    }

    RecordingState& MakeState(const std::string& label) {
        return scene.CreateGameObject(label).AddComponent<RecordingState>(journal, label);
    }
    // Hands out the entries so far and leaves an empty journal in the same object, which the
    // states go on writing to.
    Journal Drain() { return std::exchange(journal, {}); }
    // Keeps the update entries in their order and drops the rest: "A.update 0" stays, "A.enter 0"
    // and "event A 0" go.
    Journal Updates() const {
        Journal updates;
        for (const std::string& entry : journal) {
            if (entry.find(".update") != std::string::npos) {
                updates.push_back(entry);
            }
        }
        return updates;
    }

    // Declared first so that it outlives the states that write into it.
    Journal journal;
    // Members are initialised in the order of declaration. The scene needs the runtime, and the
    // machine and states need the scene, so this order must stay.
    engine::Runtime runtime;
    engine::Scene& scene = runtime.Scenes().CreateScene("Test");
    TestMachine& machine = scene.CreateGameObject("Character").AddComponent<TestMachine>();
    RecordingState& a = MakeState("A");
    RecordingState& b = MakeState("B");
    RecordingState& c = MakeState("C");
    RecordingState& d = MakeState("D");
};

TEST_F(StateMachineTest, SwitchExitsTheOldStateEntersTheNewOneThenAnnounces) {
    machine.SetState(&a, 0);
    machine.SetState(&c, 0);

    // The first switch starts from an empty layer and therefore has no exit entry. The number
    // ending each entry is the layer.
    EXPECT_EQ(journal, (Journal{"A.enter 0", "event A 0", "A.exit 0", "C.enter 0", "event C 0"}));
    EXPECT_EQ(machine.CurrentState(0), &c);
}

TEST_F(StateMachineTest, SwitchingToTheCurrentStateDoesNothing) {
    machine.SetState(&a, 0);
    Drain();

    machine.SetState(&a, 0);
    machine.SetState(nullptr, 1); // none to none
    EXPECT_TRUE(journal.empty());
}

TEST_F(StateMachineTest, SwitchingToNoneExitsAndAnnouncesNone) {
    machine.SetState(&a, 0);
    Drain();

    machine.SetState(nullptr, 0);
    EXPECT_EQ(journal, (Journal{"A.exit 0", "event none 0"}));
    EXPECT_EQ(machine.CurrentState(0), nullptr);
}

TEST_F(StateMachineTest, InitializeEntersEachBaseStateInLayerOrder) {
    machine.Initialize();

    // The layer without a base state stays empty and, as nothing changed, is not announced.
    EXPECT_EQ(journal, (Journal{"A.enter 0", "event A 0", "B.enter 2", "event B 2"}));
    EXPECT_EQ(machine.CurrentState(0), &a);
    EXPECT_EQ(machine.CurrentState(1), nullptr);
    EXPECT_EQ(machine.CurrentState(2), &b);
}

TEST_F(StateMachineTest, DuringExitTheLayerAlreadyHoldsTheIncomingState) {
    State* seen = nullptr;
    // Reads the layer from inside A's exit. Seeing C there means that the layer's state is
    // replaced before the old state is told to leave.
    a.onExit = [&seen](StateMachine& m, int layer) { seen = m.CurrentState(layer); };
    machine.SetState(&a, 0);

    machine.SetState(&c, 0);
    EXPECT_EQ(seen, &c);
}

TEST_F(StateMachineTest, NestedSwitchRunsCompletelyInsideTheOuterOne) {
    machine.SetState(&a, 0);
    Drain();
    // C sends the layer back to its base state A while it is still being entered.
    c.onEnter = [](StateMachine& m, int layer) { m.SetBaseState(layer); };

    machine.SetState(&c, 0);

    // The inner switch finishes, event included, before the outer one announces C. The last event
    // thus names C although the layer already holds A, so a listener can't take the latest event
    // for the current state.
    EXPECT_EQ(journal, (Journal{"A.exit 0", "C.enter 0", "C.exit 0", "A.enter 0", "event A 0", "event C 0"}));
    EXPECT_EQ(machine.CurrentState(0), &a);
}

TEST_F(StateMachineTest, TickUpdatesHigherLayersSetDuringItButLowerOnesOnlyNextTick) {
    machine.SetState(&a, 0);
    machine.SetState(&c, 2);
    a.onUpdate = [this](StateMachine& m, int layer) {
        // A also runs on layer 1 in the second tick. This check keeps it from switching states
        // again there.
        if (layer == 0) {
            m.SetState(&b, 1); // higher: runs in this tick
            m.SetState(&d, 0); // same: waits for the next
        }
    };
    c.onUpdate = [this](StateMachine& m, int) {
        if (m.CurrentState(1) == &b) {
            m.SetState(&a, 1); // lower: waits for the next
        }
    };
    Drain();

    machine.UpdateLayers();
    // A puts B on layer 1 before the tick gets there, so B runs at once. D arrives on layer 0 and
    // A on layer 1 after those layers had their turn, so both wait.
    EXPECT_EQ(Updates(), (Journal{"A.update 0", "B.update 1", "C.update 2"}));

    Drain();
    machine.UpdateLayers();
    EXPECT_EQ(Updates(), (Journal{"D.update 0", "A.update 1", "C.update 2"}));
}

TEST_F(StateMachineTest, StateEnteredBySwitchFirstUpdatesAtItsLayersNextVisit) {
    machine.SetState(&a, 0);
    machine.UpdateLayer(0);
    EXPECT_EQ(Updates(), (Journal{"A.update 0"}));
}

TEST_F(StateMachineTest, LayerListMayGrowFromInsideAState) {
    // Each growth reallocates the list while a layer record is in use.
    a.onExit = [](StateMachine& m, int) { m.Layers.push_back({"Grown on exit", {}}); };
    a.onUpdate = [this](StateMachine& m, int) {
        m.Layers.push_back({"Grown on update", {}});
        // The new layer is number 3, above the one being updated, so D still gets its update in
        // this tick.
        m.SetState(&d, static_cast<int>(m.Layers.size()) - 1);
    };
    machine.SetState(&a, 0);
    // Gives up spare capacity, so that the next push_back has to move the records to new memory.
    machine.Layers.shrink_to_fit();

    machine.UpdateLayers();
    machine.Layers.shrink_to_fit();
    machine.SetState(&c, 0);

    EXPECT_EQ(Updates(), (Journal{"A.update 0", "D.update 3"}));
    EXPECT_EQ(machine.CurrentState(0), &c);
    EXPECT_EQ(machine.CurrentState(3), &d);
    // Three layers from the fixture, one from A's update and one from A's exit.
    EXPECT_EQ(machine.Layers.size(), 5u);
}

TEST_F(StateMachineTest, DestroyedStateReadsAsNone) {
    machine.SetState(&a, 0);
    // Immediate, so the flagged state is still in memory for the checks below.
    runtime.Scenes().DestroyImmediate(a.GetGameObject());
    Drain();

    EXPECT_EQ(machine.CurrentState(0), nullptr);
    machine.UpdateLayers();
    machine.SetState(&a, 0); // a destroyed state is none, and the layer holds none already
    EXPECT_TRUE(journal.empty());

    machine.SetState(&c, 0); // nothing left to exit
    EXPECT_EQ(journal, (Journal{"C.enter 0", "event C 0"}));
}

TEST_F(StateMachineTest, LayerNumbersOutsideTheListAreLoggedAndIgnored) {
    test_support::LogCapture log;
    for (const int layer : {-1, 3, 1000}) {
        machine.SetState(&a, layer);
        machine.SetBaseState(layer);
        machine.UpdateLayer(layer);
        EXPECT_EQ(machine.CurrentState(layer), nullptr);
        // Each of the four calls above logs one error naming the machine's object and the layer.
        // Layer 3 is the nearest miss, as the list ends at 2.
        EXPECT_EQ(log.Count(engine::LogLevel::Error, {"\"Character\"", "layer " + std::to_string(layer)}), 4)
            << layer;
    }
    EXPECT_TRUE(journal.empty());
}

} // namespace
