#include "content/player_movement.h"

#include <cmath>
#include <memory>
#include <utility>
#include <vector>

#include <glm/gtc/constants.hpp>

#include "content/palette.h"
#include "content/player_interaction.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/clip_synth.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/graphics/particle_system.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "framework/animator/animator_state_event_listener.h"
#include "framework/animator/animator_state_events.h"
#include "game/characters/ability_decision_state.h"
#include "game/characters/character_controller.h"
#include "game/characters/move_state.h"
#include "game/characters/state_machine_controller.h"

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

// Idle and a running bob whose two footfalls are the step events; RunSpeed sets its pace.
std::shared_ptr<const engine::AnimatorController> RunAnimation(const std::string& modelPath) {
    auto bob = std::make_shared<engine::AnimationClip>();
    bob->Name = "Run";
    bob->Length = RunCycleSeconds;
    bob->Loop = true;
    engine::AnimationTrack track;
    track.Path = modelPath;
    // Two hops per cycle, lowest at each footfall.
    track.Curve = [](float t) {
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

// A puff of sand that settles. The walker keeps one and bursts it again at each step.
engine::Template DustPuff() {
    return {"Dust Puff", [](engine::GameObject& root) {
                auto& dust = root.AddComponent<engine::ParticleSystem>();
                dust.SetBurstCount(6);
                dust.SetLifetime({0.3f, 0.6f});
                dust.SetStartSpeed({0.4f, 1.0f});
                dust.SetStartSize({0.08f, 0.16f});
                dust.SetStartColor(Palette::Sand);
                dust.SetGravity({0.0f, -1.5f, 0.0f});
                dust.SetSpreadAngle(70.0f);
            }};
}

} // namespace

engine::GameObject& AttachPlayerMovement(engine::GameObject& player, Quillon::Joystick& joystick,
                                         const std::string& modelPath) {
    engine::Scene& scene = player.GetScene();
    player.AddComponent<engine::NavMeshAgent>();
    auto& steps = player.AddComponent<engine::AudioSource>();
    steps.SetClip(engine::ClipSynth::Footstep());
    steps.SetVolume(0.5f);
    player.AddComponent<game::CharacterController>().joystick = joystick.SelfRef<Quillon::Joystick>();

    // The states sit with the animator on a child, as the movement state finds them above itself.
    engine::GameObject& body = scene.CreateGameObject("States", &player.GetTransform());
    body.AddComponent<engine::Animator>(RunAnimation(modelPath));
    body.AddComponent<Quillon::AnimatorStateEventListener>();
    engine::GameObject& leftFoot = scene.CreateGameObject("Left Foot", &body.GetTransform());
    leftFoot.GetTransform().SetLocalPosition({-0.15f, 0.0f, 0.0f});
    engine::GameObject& rightFoot = scene.CreateGameObject("Right Foot", &body.GetTransform());
    rightFoot.GetTransform().SetLocalPosition({0.15f, 0.0f, 0.0f});

    auto& idle = body.AddComponent<game::AbilityDecisionState>();
    auto& move = body.AddComponent<game::MoveState>();
    move.footStepSound = steps.SelfRef<engine::AudioSource>();
    move.footStepParticle = DustPuff();
    move.leftFoot = leftFoot.SelfRef();
    move.rightFoot = rightFoot.SelfRef();

    Quillon::StateMachine::Layer movement;
    movement.LayerName = "Movement";
    movement.BaseState = idle.SelfRef<Quillon::State>();
    auto& machine =
        body.AddComponent<game::StateMachineController>(std::vector<Quillon::StateMachine::Layer>{std::move(movement)});
    AttachPlayerInteraction(player, machine);
    return body;
}

} // namespace content
