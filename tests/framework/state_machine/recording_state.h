#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "framework/state_machine/state.h"
#include "framework/state_machine/state_machine.h"

namespace state_machine_test {

using Journal = std::vector<std::string>;
using Hook = std::function<void(Quillon::StateMachine&, int)>;

// A state that notes "<label>.<hook> <layer>" in a shared journal for every call, then runs the hook
// a test gave it, if any.
class RecordingState : public Quillon::State {
public:
    RecordingState(Journal& journal, std::string label) : journal(&journal), label(std::move(label)) {}

    void OnEnter(Quillon::StateMachine& machine, int layer) override { Note("enter", layer, onEnter, machine); }
    void OnExit(Quillon::StateMachine& machine, int layer) override { Note("exit", layer, onExit, machine); }
    void OnUpdate(Quillon::StateMachine& machine, int layer) override { Note("update", layer, onUpdate, machine); }

    [[nodiscard]] const std::string& Label() const { return label; }

    Hook onEnter;
    Hook onExit;
    Hook onUpdate;

private:
    void Note(const char* hook, int layer, const Hook& then, Quillon::StateMachine& machine) {
        journal->push_back(label + "." + hook + " " + std::to_string(layer));
        if (then) {
            then(machine, layer);
        }
    }

    Journal* journal;
    std::string label;
};

inline std::string LabelOf(const Quillon::State* state) {
    const auto* recording = dynamic_cast<const RecordingState*>(state);
    return recording != nullptr ? recording->Label() : "none";
}

// Notes "event <label> <layer>" for every switch the machine announces.
inline void RecordChanges(Quillon::StateMachine& machine, Journal& journal) {
    machine.OnChangedStateEvent.AddListener([&journal](Quillon::State* state, int layer) {
        journal.push_back("event " + LabelOf(state) + " " + std::to_string(layer));
    });
}

} // namespace state_machine_test
