/*
 * Assembles a walking player from parts that refer to each other through handles. The character
 * controller on the player's root holds the joystick, while the animator, the feet and the states
 * live on a child; the movement state is given the root's footstep sound, a dust template and both
 * feet. The idle state is the base of the movement layer, and the state machine built on it goes
 * to the interaction setup last. The player's bag must already be in place, since that last step
 * binds to it.
 */
#include "content/player_movement.h"

#include <utility>
#include <vector>

#include "content/palette.h"
#include "content/player_interaction.h"
#include "content/run_animation.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/clip_synth.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/graphics/particle_system.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "framework/animator/animator_state_event_listener.h"
#include "game/characters/ability_decision_state.h"
#include "game/characters/character_controller.h"
#include "game/characters/move_state.h"
#include "game/characters/state_machine_controller.h"

namespace content {

namespace {

// A puff of sand that settles. The walker keeps one and bursts it again at each step.
engine::Template DustPuff() {
    // Returns a recipe rather than an object: the particle system is set up when the function is
    // run on a root.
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
    // Paths start at the animator's object, so the model is looked up below this child; with an
    // empty path the child itself bobs and takes the feet with it.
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

    // The layer names just its base state, idle. As the sole entry in the list handed to the
    // machine, it is layer 0.
    Quillon::StateMachine::Layer movement;
    movement.LayerName = "Movement";
    movement.BaseState = idle.SelfRef<Quillon::State>();
    auto& machine =
        body.AddComponent<game::StateMachineController>(std::vector<Quillon::StateMachine::Layer>{std::move(movement)});
    AttachPlayerInteraction(player, machine);
    return body;
}

} // namespace content
