/*
 * Keeps one slot of values per controller parameter, at the same index the parameter has in the
 * controller's list. Access by name goes through one lookup that yields that index, while
 * conditions carry the index themselves and reach the slot directly. Reset therefore has to come
 * before conditions are tested, and again whenever the controller changes. Testing a transition
 * leaves the values alone; clearing the triggers it used is a separate step, for when it is taken.
 */
#include "engine/animation/animator_parameters.h"

#include <string>

#include "engine/animation/animator_hash.h"
#include "engine/core/log.h"

namespace engine {

namespace {

const char* TypeName(AnimatorParameterType type) {
    switch (type) {
    case AnimatorParameterType::Float:
        return "float";
    case AnimatorParameterType::Int:
        return "int";
    case AnimatorParameterType::Bool:
        return "bool";
    case AnimatorParameterType::Trigger:
        return "trigger";
    }
    return "?";
}

} // namespace

// The address of the controller is kept, not a copy, so the controller has to outlive its use
// here. Slots are rebuilt in list order, which is what keeps their indices equal to the parameter
// indices.
void AnimatorParameters::Reset(const AnimatorController& newController) {
    controller = &newController;
    values.clear();
    for (const AnimatorController::Parameter& parameter : controller->Parameters()) {
        Value value;
        value.number = parameter.defaultValue;
        // The cast cuts toward zero, so a default of 2.7 starts an int at 2.
        value.whole = static_cast<int>(parameter.defaultValue);
        // Only a bool takes its flag from the default; a trigger starts unset even with a nonzero
        // default.
        value.flag = parameter.type == AnimatorParameterType::Bool && parameter.defaultValue != 0.0f;
        values.push_back(value);
    }
}

int AnimatorParameters::Find(std::string_view name, AnimatorParameterType type) const {
    // Before the first Reset there is no controller, so every name ends in the warning and -1.
    const int index = controller != nullptr ? controller->FindParameter(AnimatorHash(name)) : -1;
    if (index >= 0 && controller->Parameters()[static_cast<std::size_t>(index)].type == type) {
        return index;
    }
    Log::Warning("animator: no " + std::string(TypeName(type)) + " parameter named '" + std::string(name) + "'");
    return -1;
}

void AnimatorParameters::SetFloat(std::string_view name, float value) {
    if (const int index = Find(name, AnimatorParameterType::Float); index >= 0) {
        values[static_cast<std::size_t>(index)].number = value;
    }
}

float AnimatorParameters::GetFloat(std::string_view name) const {
    const int index = Find(name, AnimatorParameterType::Float);
    return index >= 0 ? values[static_cast<std::size_t>(index)].number : 0.0f;
}

void AnimatorParameters::SetInt(std::string_view name, int value) {
    if (const int index = Find(name, AnimatorParameterType::Int); index >= 0) {
        values[static_cast<std::size_t>(index)].whole = value;
    }
}

int AnimatorParameters::GetInt(std::string_view name) const {
    const int index = Find(name, AnimatorParameterType::Int);
    return index >= 0 ? values[static_cast<std::size_t>(index)].whole : 0;
}

void AnimatorParameters::SetBool(std::string_view name, bool value) {
    if (const int index = Find(name, AnimatorParameterType::Bool); index >= 0) {
        values[static_cast<std::size_t>(index)].flag = value;
    }
}

bool AnimatorParameters::GetBool(std::string_view name) const {
    const int index = Find(name, AnimatorParameterType::Bool);
    return index >= 0 && values[static_cast<std::size_t>(index)].flag;
}

void AnimatorParameters::SetTrigger(std::string_view name) {
    if (const int index = Find(name, AnimatorParameterType::Trigger); index >= 0) {
        values[static_cast<std::size_t>(index)].flag = true;
    }
}

void AnimatorParameters::ResetTrigger(std::string_view name) {
    if (const int index = Find(name, AnimatorParameterType::Trigger); index >= 0) {
        values[static_cast<std::size_t>(index)].flag = false;
    }
}

bool AnimatorParameters::Holds(const AnimatorController::Condition& condition) const {
    const Value& value = values[static_cast<std::size_t>(condition.parameter)];
    const bool whole = controller->Parameters()[static_cast<std::size_t>(condition.parameter)].type ==
                       AnimatorParameterType::Int;
    // Ints are compared as floats for Greater and Less, so a fractional threshold works: with a
    // threshold of 2.5, a value of 3 is greater and 2 is less.
    const float number = whole ? static_cast<float>(value.whole) : value.number;
    switch (condition.mode) {
    case ConditionMode::IsTrue:
        return value.flag;
    case ConditionMode::IsFalse:
        return !value.flag;
    case ConditionMode::Greater:
        return number > condition.threshold;
    case ConditionMode::Less:
        return number < condition.threshold;
    case ConditionMode::Equals:
        return value.whole == static_cast<int>(condition.threshold);
    case ConditionMode::NotEquals:
        return value.whole != static_cast<int>(condition.threshold);
    }
    return false;
}

bool AnimatorParameters::HoldsAll(const AnimatorController::Transition& transition) const {
    // With no conditions the loop body never runs, so such a transition passes.
    for (const AnimatorController::Condition& condition : transition.conditions) {
        if (!Holds(condition)) {
            return false;
        }
    }
    return true;
}

void AnimatorParameters::ConsumeTriggers(const AnimatorController::Transition& transition) {
    // A trigger is cleared whatever mode its condition uses, and bools keep their values. Call
    // this after HoldsAll, since a cleared trigger would make an IsTrue test fail.
    for (const AnimatorController::Condition& condition : transition.conditions) {
        if (controller->Parameters()[static_cast<std::size_t>(condition.parameter)].type ==
            AnimatorParameterType::Trigger) {
            values[static_cast<std::size_t>(condition.parameter)].flag = false;
        }
    }
}

} // namespace engine
