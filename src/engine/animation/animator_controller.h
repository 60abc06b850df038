#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/animation/state_machine_behaviour.h"

namespace engine {

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

// IsTrue and IsFalse test bools (a trigger is true while set, and can only be tested with IsTrue);
// Greater and Less test floats and ints; Equals and NotEquals test ints.
enum class ConditionMode { IsTrue, IsFalse, Greater, Less, Equals, NotEquals };

struct AnimatorParameter {
    std::string Name;
    AnimatorParameterType Type = AnimatorParameterType::Float;
    // The starting value: the number for floats and ints, non-zero for a true bool.
    float DefaultValue = 0.0f;
};

struct AnimatorCondition {
    std::string Parameter;
    ConditionMode Mode = ConditionMode::IsTrue;
    float Threshold = 0.0f;
};

struct AnimatorTransitionDefinition {
    std::string Destination;
    // All must hold. The triggers among them are reset when the transition is taken.
    std::vector<AnimatorCondition> Conditions;
    // With an exit time the transition waits for the playhead to reach `ExitTime` (normalised). Below 1
    // it may be taken in every pass of a looping state, when the pass reaches that point; from 1 up, in
    // any frame once the state has played that far.
    bool HasExitTime = false;
    float ExitTime = 1.0f;
    // Seconds over which the pose blends from the old state to the new; 0 switches at once.
    float Duration = 0.0f;
    // Normalised time at which the new state starts.
    float Offset = 0.0f;
    // Any-state transitions only: whether the transition may restart the state already playing.
    bool CanTransitionToSelf = false;
};

using StateBehaviourFactory = std::function<std::unique_ptr<StateMachineBehaviour>()>;

struct AnimatorStateDefinition {
    std::string Name;
    // May be empty: the state then drives nothing and lasts one second.
    std::shared_ptr<const AnimationClip> Clip;
    float Speed = 1.0f;
    // A float parameter that multiplies Speed; empty for none.
    std::string SpeedParameter;
    // Tried in order; the first that may be taken is.
    std::vector<AnimatorTransitionDefinition> Transitions;
    std::vector<StateBehaviourFactory> Behaviours;
};

struct AnimatorLayerDefinition {
    std::string Name;
    std::string DefaultState;
    std::vector<AnimatorStateDefinition> States;
    // Tried before the current state's own transitions, in order.
    std::vector<AnimatorTransitionDefinition> AnyStateTransitions;
};

struct AnimatorControllerDefinition {
    std::string Name;
    std::vector<AnimatorParameter> Parameters;
    // Later layers override earlier ones on the values both animate.
    std::vector<AnimatorLayerDefinition> Layers;
};

// A checked controller with names resolved to indices, shared by every animator that plays it.
class AnimatorController {
public:
    struct Condition {
        int parameter;
        ConditionMode mode;
        float threshold;
    };
    struct Transition {
        int destination;
        std::vector<Condition> conditions;
        bool hasExitTime;
        float exitTime;
        float duration;
        float offset;
        bool canTransitionToSelf;
    };
    struct State {
        std::string name;
        std::uint32_t nameHash;
        std::shared_ptr<const AnimationClip> clip;
        float speed;
        int speedParameter;  // -1 for none
        std::vector<Transition> transitions;
        std::vector<StateBehaviourFactory> behaviours;

        [[nodiscard]] float Length() const { return clip ? clip->Length : 1.0f; }
        [[nodiscard]] bool Loops() const { return clip && clip->Loop; }
    };
    struct Layer {
        std::string name;
        int defaultState;
        std::vector<State> states;
        std::vector<Transition> anyStateTransitions;
    };
    struct Parameter {
        std::string name;
        std::uint32_t nameHash;
        AnimatorParameterType type;
        float defaultValue;
    };

    // Checks the definition and resolves its names. A faulty one (an unknown state or parameter, a
    // condition that does not fit its parameter, clashing names, unsorted keys or events, a transition
    // that would be taken every frame ...) is logged with the place of the fault and gives null.
    [[nodiscard]] static std::shared_ptr<const AnimatorController> Create(const AnimatorControllerDefinition& definition);

    [[nodiscard]] const std::vector<Parameter>& Parameters() const { return parameters; }
    [[nodiscard]] const std::vector<Layer>& Layers() const { return layers; }
    // The index of the parameter with this name id, or -1.
    [[nodiscard]] int FindParameter(std::uint32_t nameHash) const;

private:
    AnimatorController() = default;

    std::vector<Parameter> parameters;
    std::vector<Layer> layers;
};

} // namespace engine
