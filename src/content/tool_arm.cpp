#include "content/tool_arm.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "content/low_poly_models.h"
#include "content/model_parts.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/scene.h"
#include "engine/physics/layer_mask.h"
#include "framework/animator/animator_state_event_listener.h"
#include "framework/animator/animator_state_events.h"
#include "game/map/object_scaner.h"
#include "game/services/game_layers.h"
#include "game/weapons/close_attack_ability.h"
#include "game/weapons/weapon.h"

namespace content {

namespace {

using engine::Vector3;

// Where the scanner looks from: a little in front of the character's feet, at waist height.
constexpr Vector3 ReachPosition{0.0f, 0.6f, 0.25f};
// The right shoulder, which the arm turns about, and the hand at the end of the arm.
constexpr Vector3 ShoulderPosition{0.38f, 1.0f, 0.0f};
constexpr Vector3 HandOffset{0.04f, -0.28f, 0.12f};
// Tools rest tipped up and out in the hand.
constexpr Vector3 ToolGrip{-35.0f, 10.0f, 0.0f};
// Harvestables the character stops beside are seen as far as the hit reaches, in a cone ahead (the
// hit itself sweeps wider), so that stopping next to a tree is enough to start chopping.
constexpr float ScanRange = 2.0f;
constexpr float ScanAngle = 150.0f;

struct ToolModel {
    std::string_view weaponName;
    Models::SharedMesh (*mesh)();
};
constexpr std::array<ToolModel, 2> ToolModels{{{"Axe", &Models::Axe}, {"Pickaxe", &Models::Pickaxe}}};

constexpr float SwingSeconds = 0.6f;
// The blow lands when the arm comes down, and the "damage" moment with it.
constexpr float StrikeSeconds = 0.36f;

// One pass of a swing at the arm: raised over the shoulder, brought down hard in front, and back
// to rest. It loops while the tool's parameter holds, one blow a pass.
std::shared_ptr<const engine::AnimationClip> SwingClip() {
    static const auto clip = [] {
        auto swing = std::make_shared<engine::AnimationClip>();
        swing->Name = "Swing";
        swing->Length = SwingSeconds;
        swing->Loop = true;
        engine::AnimationTrack arm;
        arm.Path = "Arm";
        arm.Property = engine::TrackProperty::LocalRotation;
        // Up and out to the right, then down across the body, so that the blow reads from behind too.
        arm.Keys = {{0.0f, Vector3(0.0f)},
                    {0.24f, {-120.0f, 35.0f, 0.0f}},
                    {StrikeSeconds, {45.0f, -30.0f, 0.0f}},
                    {0.44f, {40.0f, -25.0f, 0.0f}},
                    {SwingSeconds, Vector3(0.0f)}};
        swing->Tracks.push_back(std::move(arm));
        return std::shared_ptr<const engine::AnimationClip>(std::move(swing));
    }();
    return clip;
}

engine::AnimatorTransitionDefinition When(const std::string& destination, const std::string& parameter,
                                          engine::ConditionMode mode, float blendSeconds) {
    engine::AnimatorTransitionDefinition transition;
    transition.Destination = destination;
    transition.Conditions.push_back({parameter, mode, 0.0f});
    transition.Duration = blendSeconds;
    return transition;
}

// The arm rests until a tool's bool parameter starts its swing, which plays at "AttackSpeed".
std::shared_ptr<const engine::AnimatorController> SwingAnimation(const std::vector<const game::WeaponType*>& tools) {
    engine::AnimatorControllerDefinition definition;
    definition.Name = "Tool Arm";
    definition.Parameters.push_back(
        {std::string(game::CloseAttackAbility::AttackSpeedParameter), engine::AnimatorParameterType::Float, 1.0f});
    engine::AnimatorStateDefinition rest;
    rest.Name = "Rest";
    std::vector<engine::AnimatorStateDefinition> swings;
    for (const game::WeaponType* tool : tools) {
        const std::string& parameter = tool->AnimationTriggerName;
        definition.Parameters.push_back({parameter, engine::AnimatorParameterType::Bool, 0.0f});
        engine::AnimatorStateDefinition swing;
        swing.Name = tool->WeaponName + " Swing";
        swing.Clip = SwingClip();
        swing.SpeedParameter = std::string(game::CloseAttackAbility::AttackSpeedParameter);
        swing.Behaviours.push_back([] {
            return std::make_unique<Quillon::AnimatorStateEvents>(std::vector<Quillon::AnimatorStateEvents::EventInfo>{
                {std::string(game::CloseAttackAbility::DamageEvent), StrikeSeconds / SwingSeconds, false}});
        });
        swing.Transitions.push_back(When("Rest", parameter, engine::ConditionMode::IsFalse, 0.15f));
        rest.Transitions.push_back(When(swing.Name, parameter, engine::ConditionMode::IsTrue, 0.05f));
        swings.push_back(std::move(swing));
    }
    engine::AnimatorLayerDefinition layer;
    layer.Name = "Tools";
    layer.DefaultState = "Rest";
    layer.States.push_back(std::move(rest));
    std::move(swings.begin(), swings.end(), std::back_inserter(layer.States));
    definition.Layers.push_back(std::move(layer));
    return engine::AnimatorController::Create(definition);
}

} // namespace

ToolArm AddToolArm(engine::GameObject& states) {
    engine::Scene& scene = states.GetScene();
    engine::GameObject& tools = scene.CreateGameObject("Tools", &states.GetTransform());
    tools.GetTransform().SetLocalPosition(ReachPosition);
    engine::GameObject& arm = scene.CreateGameObject("Arm", &tools.GetTransform());
    arm.GetTransform().SetLocalPosition(ShoulderPosition - ReachPosition);
    return {&tools, &AddModelPart(arm, "Hand", Models::CharacterHand(), HandOffset)};
}

game::Weapon& AddTool(const ToolArm& arm, const game::WeaponType& kind) {
    const auto* model = std::find_if(ToolModels.begin(), ToolModels.end(),
                                     [&kind](const ToolModel& entry) { return entry.weaponName == kind.WeaponName; });
    engine::GameObject& object = model != ToolModels.end()
                                     ? AddModelPart(*arm.hand, kind.WeaponName, model->mesh())
                                     : arm.hand->GetScene().CreateGameObject(kind.WeaponName, &arm.hand->GetTransform());
    object.GetTransform().SetLocalEulerAngles(ToolGrip);
    auto& weapon = object.AddComponent<game::Weapon>();
    weapon.WeaponType = &kind;
    return weapon;
}

game::CloseAttackAbility& AddSwing(const ToolArm& arm, const std::vector<const game::WeaponType*>& kinds) {
    engine::GameObject& tools = *arm.tools;
    tools.AddComponent<engine::Animator>(SwingAnimation(kinds));
    tools.AddComponent<Quillon::AnimatorStateEventListener>();
    auto& scanner = tools.AddComponent<game::ObjectScaner>();
    scanner.layerMask = engine::LayerMask::GetMask(game::GameLayers::Harvestable);
    scanner.range = ScanRange;
    scanner.angle = ScanAngle;
    auto& hitSound = tools.AddComponent<engine::AudioSource>();
    hitSound.SetVolume(0.7f);
    auto& attack = tools.AddComponent<game::CloseAttackAbility>();
    attack.sound = hitSound.SelfRef<engine::AudioSource>();
    attack.StateLayer = 0;
    return attack;
}

} // namespace content
