/*
 * Makes the order of the engine's lifecycle calls visible as strings. Each hook goes through Note
 * into a journal that several recorders can share, so their entries stand in the order the calls
 * came.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"

namespace test_support {

// A behaviour that writes "<label>.<Hook>" into a shared journal for every lifecycle call it gets.
class LifecycleRecorder : public engine::Behaviour {
public:
    // Only the address of the journal is kept, so it must outlive the recorder up to its last
    // hook, OnDestroy included.
    LifecycleRecorder(std::vector<std::string>& journal, std::string label) : journal(&journal), label(std::move(label)) {}

    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    // The argument chooses the entry: label "A" gives "A.Focus" or "A.Unfocus".
    void OnApplicationFocus(bool hasFocus) override { Note(hasFocus ? "Focus" : "Unfocus"); }
    void OnTransformChildrenChanged() override { Note("ChildrenChanged"); }

private:
    void Note(const char* hook) { journal->push_back(label + "." + hook); }

    std::vector<std::string>* journal;
    std::string label;
};

// The order is a constant of the class and not of an object, so each value needs a type of its
// own.
template <int Order>
class OrderedRecorder : public LifecycleRecorder {
public:
    static constexpr int ExecutionOrder = Order;
    using LifecycleRecorder::LifecycleRecorder;
};

} // namespace test_support
