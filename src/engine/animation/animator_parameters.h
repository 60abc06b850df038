#pragma once

#include <string_view>
#include <vector>

#include "engine/animation/animator_controller.h"

namespace engine {

// The parameter values of one animator. Names are looked up by their id; a name the controller does
// not have, or of another type, is logged and ignored (reads give the type's zero).
class AnimatorParameters {
public:
    // Starts over from the controller's default values.
    void Reset(const AnimatorController& controller);

    void SetFloat(std::string_view name, float value);
    [[nodiscard]] float GetFloat(std::string_view name) const;
    void SetInt(std::string_view name, int value);
    [[nodiscard]] int GetInt(std::string_view name) const;
    void SetBool(std::string_view name, bool value);
    [[nodiscard]] bool GetBool(std::string_view name) const;
    // A trigger stays set until a transition that tests it is taken, or until reset.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);

    [[nodiscard]] float FloatAt(int index) const { return values[static_cast<std::size_t>(index)].number; }
    [[nodiscard]] bool Holds(const AnimatorController::Condition& condition) const;
    [[nodiscard]] bool HoldsAll(const AnimatorController::Transition& transition) const;
    // Resets the triggers the transition tests, as taking it uses them up.
    void ConsumeTriggers(const AnimatorController::Transition& transition);

private:
    struct Value {
        float number = 0.0f;
        int whole = 0;
        bool flag = false;  // bools and triggers
    };

    // The index of the parameter, or -1 after logging why it cannot be used as `type`.
    [[nodiscard]] int Find(std::string_view name, AnimatorParameterType type) const;

    const AnimatorController* controller = nullptr;
    std::vector<Value> values;
};

} // namespace engine
