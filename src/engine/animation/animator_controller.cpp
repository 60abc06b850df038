/*
 * Turns a controller definition, written with names, into a checked controller that works with
 * indices. Create runs a Compiler, which reads the parameters first and then each layer with its
 * states, clips and transitions, because conditions and speed parameters are looked up in the
 * parameter list. The reading methods return false at the first fault, and Run hands the message
 * back. Create logs it and drops the half-filled controller, so a caller gets either a complete
 * one or null.
 */
#include "engine/animation/animator_controller.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "engine/animation/animator_hash.h"
#include "engine/core/log.h"

namespace engine {

namespace {

bool ModeFits(ConditionMode mode, AnimatorParameterType type) {
    // There is no default case, so a new parameter type fits no mode until it is given a case
    // here.
    switch (type) {
    case AnimatorParameterType::Float:
        return mode == ConditionMode::Greater || mode == ConditionMode::Less;
    case AnimatorParameterType::Int:
        return mode == ConditionMode::Greater || mode == ConditionMode::Less || mode == ConditionMode::Equals ||
               mode == ConditionMode::NotEquals;
    case AnimatorParameterType::Bool:
        return mode == ConditionMode::IsTrue || mode == ConditionMode::IsFalse;
    case AnimatorParameterType::Trigger:
        return mode == ConditionMode::IsTrue;
    }
    return false;
}

// Reads a definition into a controller, stopping at the first fault with a message that says where it is.
class Compiler {
public:
    // Keeps a reference, so the definition must outlive the compiler; Create uses it within one
    // expression.
    explicit Compiler(const AnimatorControllerDefinition& definition) : definition(definition) {}

    // The fault, if any, in the form "<where>: <what>".
    std::optional<std::string> Run(std::vector<AnimatorController::Parameter>& parameters,
                                   std::vector<AnimatorController::Layer>& layers) {
        if (!ReadParameters(parameters)) {
            return fault;
        }
        for (const AnimatorLayerDefinition& layer : definition.Layers) {
            where = "layer '" + layer.Name + "'";
            AnimatorController::Layer compiled;
            if (!ReadLayer(layer, compiled)) {
                return fault;
            }
            layers.push_back(std::move(compiled));
        }
        return std::nullopt;
    }

private:
    bool Fail(const std::string& what) {
        // `where` is empty while parameters are read, so their faults carry no place. The false
        // result lets callers write `return Fail(...)`.
        fault = where.empty() ? what : where + ": " + what;
        return false;
    }

    bool ReadParameters(std::vector<AnimatorController::Parameter>& parameters) {
        for (const AnimatorParameter& parameter : definition.Parameters) {
            const std::uint32_t hash = AnimatorHash(parameter.Name);
            // Comparing ids catches both a repeated name and two names that hash alike. Later
            // lookups compare only the id, so either would leave the second parameter unreachable.
            for (const AnimatorController::Parameter& earlier : parameters) {
                if (earlier.nameHash == hash) {
                    return Fail("parameter '" + parameter.Name + "' clashes with parameter '" + earlier.name + "'");
                }
            }
            parameters.push_back({parameter.Name, hash, parameter.Type, parameter.DefaultValue});
        }
        // Set only once the list is complete. FindParameter and the type checks read through this
        // pointer, so nothing may call them earlier.
        this->parameters = &parameters;
        return true;
    }

    int FindParameter(const std::string& parameterName) const {
        const std::uint32_t hash = AnimatorHash(parameterName);
        for (std::size_t i = 0; i < parameters->size(); ++i) {
            if ((*parameters)[i].nameHash == hash) {
                return static_cast<int>(i);
            }
        }
        return -1;
    }

    // Searches the definition by name, not the compiled states, because a transition may lead to a
    // state further down that has not been read yet. The index holds for the compiled layer too,
    // as the states are appended in the same order.
    int FindState(const AnimatorLayerDefinition& layer, const std::string& stateName) const {
        for (std::size_t i = 0; i < layer.States.size(); ++i) {
            if (layer.States[i].Name == stateName) {
                return static_cast<int>(i);
            }
        }
        return -1;
    }

    bool ReadLayer(const AnimatorLayerDefinition& layer, AnimatorController::Layer& compiled) {
        if (layer.States.empty()) {
            return Fail("no states");
        }
        compiled.name = layer.Name;
        // Without a named default the first state is used. With states Idle and Run, a default of
        // Run gives 1.
        compiled.defaultState = layer.DefaultState.empty() ? 0 : FindState(layer, layer.DefaultState);
        if (compiled.defaultState < 0) {
            return Fail("unknown default state '" + layer.DefaultState + "'");
        }
        const std::string layerWhere = where;
        for (const AnimatorStateDefinition& state : layer.States) {
            where = layerWhere + ", state '" + state.Name + "'";
            const std::uint32_t hash = AnimatorHash(state.Name);
            for (const AnimatorController::State& earlier : compiled.states) {
                if (earlier.nameHash == hash) {
                    return Fail("name clashes with state '" + earlier.name + "'");
                }
            }
            // The -1 means no speed parameter until ReadSpeedParameter finds one. The behaviour
            // factories are copied, not called: each animator layer makes its own instances from
            // them.
            AnimatorController::State out{state.Name, hash, state.Clip, state.Speed, -1, {}, state.Behaviours};
            if (!ReadClip(state.Clip.get()) || !ReadSpeedParameter(state, out)) {
                return false;
            }
            if (!ReadTransitions(layer, state.Transitions, out.transitions, false)) {
                return false;
            }
            compiled.states.push_back(std::move(out));
        }
        where = layerWhere + ", any state";
        return ReadTransitions(layer, layer.AnyStateTransitions, compiled.anyStateTransitions, true);
    }

    bool ReadClip(const AnimationClip* clip) {
        if (clip == nullptr) {
            return true;
        }
        // Written as a negation so that NaN is refused too. The layer divides by the length to
        // advance its playhead, so zero must not get through.
        if (!(clip->Length > 0.0f)) {
            return Fail("clip '" + clip->Name + "' has no length");
        }
        for (const AnimationTrack& track : clip->Tracks) {
            // Looks for a neighbour that steps back in time: 0, 0.5, 0.3 is refused, while equal
            // times pass. The binary search in Sample depends on this order.
            const auto unsorted = std::adjacent_find(track.Keys.begin(), track.Keys.end(),
                                                     [](const Keyframe& a, const Keyframe& b) { return b.Time < a.Time; });
            if (unsorted != track.Keys.end()) {
                return Fail("clip '" + clip->Name + "', track '" + track.Path + "': keys out of time order");
            }
        }
        for (std::size_t i = 0; i < clip->Events.size(); ++i) {
            const float at = clip->Events[i].NormalizedTime;
            // Equal event times are allowed, and both ends count: 0, 0.5, 0.5, 1 passes.
            if (at < 0.0f || at > 1.0f || (i > 0 && at < clip->Events[i - 1].NormalizedTime)) {
                return Fail("clip '" + clip->Name + "', event '" + clip->Events[i].Name +
                            "': times must lie in 0..1 in order");
            }
        }
        return true;
    }

    bool ReadSpeedParameter(const AnimatorStateDefinition& state, AnimatorController::State& out) {
        if (state.SpeedParameter.empty()) {
            return true;
        }
        out.speedParameter = FindParameter(state.SpeedParameter);
        // The index is tested first, since -1 must not be used as a subscript.
        if (out.speedParameter < 0 || (*parameters)[out.speedParameter].type != AnimatorParameterType::Float) {
            return Fail("speed parameter '" + state.SpeedParameter + "' is not a float parameter");
        }
        return true;
    }

    bool ReadTransitions(const AnimatorLayerDefinition& layer, const std::vector<AnimatorTransitionDefinition>& in,
                         std::vector<AnimatorController::Transition>& out, bool anyState) {
        // Kept so that each transition's place starts from the state's own, and put back at the
        // end for whatever is read next.
        const std::string stateWhere = where;
        for (std::size_t i = 0; i < in.size(); ++i) {
            const AnimatorTransitionDefinition& transition = in[i];
            where = stateWhere + ", transition " + std::to_string(i) + " to '" + transition.Destination + "'";
            const int destination = FindState(layer, transition.Destination);
            if (destination < 0) {
                return Fail("unknown destination state");
            }
            if (!transition.HasExitTime && transition.Conditions.empty()) {
                return Fail("needs a condition or an exit time, or it would be taken every frame");
            }
            if (transition.Duration < 0.0f || transition.ExitTime < 0.0f) {
                return Fail("negative duration or exit time");
            }
            // The self flag is dropped for a state's own transitions. Choose consults it only for
            // any-state ones, so a state that names itself as a destination can restart without
            // it.
            AnimatorController::Transition compiled{destination,         {},
                                                    transition.HasExitTime, transition.ExitTime,
                                                    transition.Duration, transition.Offset,
                                                    anyState && transition.CanTransitionToSelf};
            for (const AnimatorCondition& condition : transition.Conditions) {
                const int parameter = FindParameter(condition.Parameter);
                if (parameter < 0) {
                    return Fail("unknown parameter '" + condition.Parameter + "'");
                }
                if (!ModeFits(condition.Mode, (*parameters)[parameter].type)) {
                    return Fail("condition does not fit the type of parameter '" + condition.Parameter + "'");
                }
                compiled.conditions.push_back({parameter, condition.Mode, condition.Threshold});
            }
            out.push_back(std::move(compiled));
        }
        where = stateWhere;
        return true;
    }

    const AnimatorControllerDefinition& definition;
    const std::vector<AnimatorController::Parameter>* parameters = nullptr;
    std::string where;
    std::string fault;
};

} // namespace

// Plain `new` is used because the constructor is private, which std::make_shared could not reach.
// The result is handed out as const, so animators can share it.
std::shared_ptr<const AnimatorController> AnimatorController::Create(const AnimatorControllerDefinition& definition) {
    std::shared_ptr<AnimatorController> controller(new AnimatorController());
    if (const auto fault = Compiler(definition).Run(controller->parameters, controller->layers)) {
        Log::Error("animator controller '" + definition.Name + "': " + *fault);
        return nullptr;
    }
    return controller;
}

int AnimatorController::FindParameter(std::uint32_t nameHash) const {
    for (std::size_t i = 0; i < parameters.size(); ++i) {
        if (parameters[i].nameHash == nameHash) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

} // namespace engine
