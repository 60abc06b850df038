/*
 * Builds a two-state animator, standing and running, driven from outside through one bool and one
 * float. The bool switches between the states in both directions, and the run state loops a hop
 * and sends an event at each footfall. States and parameters are tied together by name, so a
 * renamed one must be changed wherever it is mentioned.
 */
#include "content/run_animation.h"

#include <cmath>
#include <memory>
#include <utility>
#include <vector>

#include <glm/gtc/constants.hpp>

#include "framework/animator/animator_state_events.h"

namespace content {

namespace {

constexpr float RunCycleSeconds = 0.5f;

engine::AnimatorTransitionDefinition WhenIsRun(const std::string& destination, engine::ConditionMode mode) {
    engine::AnimatorTransitionDefinition transition;
    transition.Destination = destination;
    transition.Conditions.push_back({"IsRun", mode, 0.0f});
    transition.Duration = 0.1f;
    return transition;
}

} // namespace

std::shared_ptr<const engine::AnimatorController> RunAnimation(const std::string& modelPath) {
    auto bob = std::make_shared<engine::AnimationClip>();
    bob->Name = "Run";
    bob->Length = RunCycleSeconds;
    bob->Loop = true;
    engine::AnimationTrack track;
    track.Path = modelPath;
    // Two hops per cycle, lowest at each footfall.
    track.Curve = [](float t) {
        // At t = 0, 0.25, 0.5, 0.75 and 1 the height is 0, 0.08, 0, 0.08 and 0. The absolute value
        // turns the sine's negative half into the second hop, so the offset is never below zero.
        return engine::Vector3(0.0f, 0.08f * std::abs(std::sin(glm::two_pi<float>() * t)), 0.0f);
    };
    bob->Tracks.push_back(std::move(track));

    engine::AnimatorStateDefinition idle;
    idle.Name = "Idle";
    idle.Transitions.push_back(WhenIsRun("Run", engine::ConditionMode::IsTrue));

    engine::AnimatorStateDefinition run;
    run.Name = "Run";
    run.Clip = std::move(bob);
    run.SpeedParameter = "RunSpeed";
    run.Transitions.push_back(WhenIsRun("Idle", engine::ConditionMode::IsFalse));
    // Each call makes a new behaviour. Its events at 0 and 0.5 fall on the curve's low points, so
    // they must move with it.
    run.Behaviours.push_back([] {
        return std::make_unique<Quillon::AnimatorStateEvents>(std::vector<Quillon::AnimatorStateEvents::EventInfo>{
            {"foot step left", 0.0f, false}, {"foot step right", 0.5f, false}});
    });

    engine::AnimatorLayerDefinition layer;
    layer.Name = "Base";
    layer.DefaultState = "Idle";
    layer.States = {std::move(idle), std::move(run)};

    engine::AnimatorControllerDefinition definition;
    definition.Name = "Walker";
    definition.Parameters = {{"IsRun", engine::AnimatorParameterType::Bool, 0.0f},
                             {"RunSpeed", engine::AnimatorParameterType::Float, 1.0f}};
    definition.Layers.push_back(std::move(layer));
    return engine::AnimatorController::Create(definition);
}

} // namespace content
