#include "content/player_tools.h"

#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "content/low_poly_models.h"
#include "content/model_parts.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/physics/layer_mask.h"
#include "framework/animator/animator_state_event_listener.h"
#include "framework/animator/animator_state_events.h"
#include "game/characters/ability_decision_state.h"
#include "game/map/object_scaner.h"
#include "game/progression/player_weapon_speed.h"
#include "game/services/game_layers.h"
#include "game/weapons/character_weapon_controller.h"
#include "game/weapons/close_attack_ability.h"

namespace content {

namespace {

using engine::Vector3;

// Where the scanner looks from: a little in front of the player's feet, at waist height.
constexpr Vector3 ReachPosition{0.0f, 0.6f, 0.25f};
// The right shoulder, which the arm turns about, and the hand at the end of the arm.
constexpr Vector3 ShoulderPosition{0.38f, 1.0f, 0.0f};
constexpr Vector3 HandOffset{0.04f, -0.28f, 0.12f};
// Tools rest tipped up and out in the hand.
constexpr Vector3 ToolGrip{-35.0f, 10.0f, 0.0f};
// Harvestables the player stops beside are seen as far as the hit reaches, in a cone ahead (the hit
// itself sweeps wider), so that stopping next to a tree is enough to start chopping.
constexpr float ScanRange = 2.0f;
constexpr float ScanAngle = 150.0f;

struct ToolModel {
    const char* weaponName;
    Models::SharedMesh (*mesh)();
};
// The tools the player carries, in the order a harvestable that takes several would choose them.
constexpr std::array<ToolModel, 2> PlayerTools{{{"Axe", &Models::Axe}, {"Pickaxe", &Models::Pickaxe}}};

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

// The player's speed upgrade of that tool kind, if design data has one.
game::UpgradeableValue* SpeedOf(const game::WeaponType& tool, DesignData& design) {
    for (game::UpgradeableValue* value : design.UpgradeableValues()) {
        const auto* speed = dynamic_cast<const game::PlayerWeaponSpeed*>(value);
        if (speed != nullptr && game::IsSameWeapon(&speed->GetWeaponType(), tool)) {
            return value;
        }
    }
    return nullptr;
}

// The tools in the hand, each a Weapon; a kind design data lacks is logged and left out.
std::vector<engine::Ref<game::Weapon>> AddTools(engine::GameObject& hand, DesignData& design,
                                               std::vector<const game::WeaponType*>& kinds) {
    std::vector<engine::Ref<game::Weapon>> weapons;
    for (const ToolModel& model : PlayerTools) {
        const game::WeaponType* kind = design.FindWeaponType(model.weaponName);
        if (kind == nullptr) {
            engine::Log::Error(std::string("design data has no weapon type \"") + model.weaponName +
                               "\"; the player goes without it");
            continue;
        }
        engine::GameObject& object = AddModelPart(hand, model.weaponName, model.mesh());
        object.GetTransform().SetLocalEulerAngles(ToolGrip);
        auto& weapon = object.AddComponent<game::Weapon>();
        weapon.WeaponType = kind;
        weapon.UpgradableValue = SpeedOf(*kind, design);
        weapons.push_back(weapon.SelfRef<game::Weapon>());
        kinds.push_back(kind);
    }
    return weapons;
}

} // namespace

void AttachPlayerTools(engine::GameObject& player, engine::GameObject& states, DesignData& design) {
    engine::Scene& scene = player.GetScene();
    engine::GameObject& tools = scene.CreateGameObject("Tools", &states.GetTransform());
    tools.GetTransform().SetLocalPosition(ReachPosition);
    engine::GameObject& arm = scene.CreateGameObject("Arm", &tools.GetTransform());
    arm.GetTransform().SetLocalPosition(ShoulderPosition - ReachPosition);
    engine::GameObject& hand = AddModelPart(arm, "Hand", Models::CharacterHand(), HandOffset);

    std::vector<const game::WeaponType*> kinds;
    auto& weapons = player.AddComponent<game::CharacterWeaponController>();
    weapons.Weapons = AddTools(hand, design, kinds);
    weapons.isMainPlayer = true;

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
    attack.isMainPlayer = true;
    // On the movement layer, so that walking off takes the layer and ends the swing.
    attack.StateLayer = 0;
    if (auto* idle = states.GetComponent<game::AbilityDecisionState>()) {
        idle->Abilities.push_back(attack.SelfRef<game::AbilityBase>());
    }
}

} // namespace content
