/*
 * Tests the swing of a close weapon from its start to its end. A tick of the idle state asks the
 * ability whether it wants to run; its scanner finds a harvestable object in front, and the kind
 * of tool that object accepts decides which carried tool is shown and which animator flag is set.
 * Each "damage" event then strikes the matching objects in reach, with sound and a haptic tap. The
 * attack ends, clearing the flag, when nothing is left to hit or when another state takes the
 * layer.
 */
#include "game/weapons/close_attack_ability.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/clip_synth.h"
#include "engine/physics/layer_mask.h"
#include "engine/platform/recording_haptics.h"
#include "framework/animator/animator_state_event_listener.h"
#include "game/characters/ability_decision_state.h"
#include "game/characters/state_controller.h"
#include "game/design/level_requirement_list.h"
#include "game/map/object_scaner.h"
#include "game/progression/bag_capacity.h"
#include "game/weapons/character_weapon_controller.h"
#include "harvest_scene.h"
#include "support/animator_parameters.h"

namespace {

// The swing's parameters on a controller that plays nothing; the tests raise the "damage" moments.
std::shared_ptr<const engine::AnimatorController> SwingParameters() {
    // The three flag names must equal the AnimationTriggerName of the weapon types, because both
    // the ability and the tests address the animator by that text.
    return test_support::ParametersOnly("Harvester", {{"AttackSpeed", engine::AnimatorParameterType::Float, 0.0f},
                                                      {"AxeAttack", engine::AnimatorParameterType::Bool, 0.0f},
                                                      {"PickaxeAttack", engine::AnimatorParameterType::Bool, 0.0f},
                                                      {"BowAttack", engine::AnimatorParameterType::Bool, 0.0f}});
}

// A character at the origin facing +Z, carrying an axe (with a speed upgrade), a pickaxe and a bow.
// Its "States" child holds the animator, the idle state on layer 0 of a machine the tests tick, and
// the attack ability with its scanner, which sees harvestables up to 1 ahead within a half circle.
class CloseAttackAbilityTest : public harvest_test::HarvestScene {
protected:
    CloseAttackAbilityTest() {
        auto recording = std::make_unique<engine::RecordingHaptics>();
        // The plain pointer is taken before the move, since ownership then passes to the global
        // haptics; it stays usable until the destructor replaces the recorder.
        haptics = recording.get();
        engine::Haptics::SetCurrent(std::move(recording));

        // Everything is wired inside one batch, so the components wake with their lists and
        // references complete.
        runtime.Scenes().BeginBatch();
        engine::GameObject& character = scene.CreateGameObject("Character");
        auto& weapons = character.AddComponent<game::CharacterWeaponController>();
        axeTool = &AddTool(character, axe, &axeSpeed);
        pickaxeTool = &AddTool(character, pickaxe, nullptr);
        bowTool = &AddTool(character, bow, nullptr);
        weapons.Weapons = {axeTool->SelfRef<game::Weapon>(), pickaxeTool->SelfRef<game::Weapon>(),
                           bowTool->SelfRef<game::Weapon>()};
        controller = &weapons;

        engine::GameObject& states = scene.CreateGameObject("States", &character.GetTransform());
        animator = &states.AddComponent<engine::Animator>(SwingParameters());
        events = &states.AddComponent<Quillon::AnimatorStateEventListener>();
        idle = &states.AddComponent<game::AbilityDecisionState>();
        auto& scanner = states.AddComponent<game::ObjectScaner>();
        scanner.layerMask = engine::LayerMask::GetMask(game::GameLayers::Harvestable);
        scanner.range = 2.0f;
        hitSound = &states.AddComponent<engine::AudioSource>();
        ability = &states.AddComponent<game::CloseAttackAbility>();
        ability->sound = hitSound->SelfRef<engine::AudioSource>();
        ability->isMainPlayer = true;
        idle->Abilities.push_back(ability->SelfRef<game::AbilityBase>());
        Quillon::StateMachine::Layer layer;
        layer.BaseState = idle->SelfRef<Quillon::State>();
        machine = &states.AddComponent<game::StateController>(std::vector<Quillon::StateMachine::Layer>{layer});
        runtime.Scenes().EndBatch();
        // Comes after EndBatch so that the machine enters the idle state once the states have been
        // woken.
        machine->SetBaseState(0);
    }
    ~CloseAttackAbilityTest() override { engine::Haptics::SetCurrent(nullptr); }

    game::Weapon& AddTool(engine::GameObject& character, const game::WeaponType& type, game::UpgradeableValue* speed) {
        auto& tool = scene.CreateGameObject(type.WeaponName, &character.GetTransform()).AddComponent<game::Weapon>();
        tool.WeaponType = &type;
        // Null means the tool has no speed upgrade, as for the pickaxe and the bow.
        tool.UpgradableValue = speed;
        return tool;
    }

    // One tick of the idle state: it starts the attack if the ability wants to run.
    void Decide() { machine->UpdateLayers(); }
    // Calls the listeners directly, so a test chooses the exact moment of a hit without any
    // animation being played.
    void RaiseEvent(const char* name) { events->OnAnimationEvent().Invoke({name, engine::AnimatorStateInfo{}, 0.5f, 0}); }
    void Hit() { RaiseEvent("damage"); }
    // Asks the machine, whereas IsAttacking asks the ability; the tests compare both because a
    // state change has to keep them in agreement.
    [[nodiscard]] bool Attacking() const { return machine->CurrentState(0) == ability; }
    [[nodiscard]] static bool Shown(const game::Weapon* tool) { return tool->GetGameObject().ActiveSelf(); }

    game::WeaponType bow{.WeaponName = "Bow", .AnimationTriggerName = "BowAttack",
                         .AttackType = game::WeaponAttackType::FarAttack};
    // The first entry gives speed 1.25 and one upgrade moves on to 1.75, the last entry, which has
    // no price item. This list must be declared before axeSpeed, which takes its address.
    game::LevelRequirementList axeLevels{"Axe Speed", {{1.25f, &wood, 1}, {1.75f, nullptr, 0}}};
    game::BagCapacity axeSpeed{"Axe Speed", "", &axeLevels};
    engine::RecordingHaptics* haptics = nullptr;
    game::CharacterWeaponController* controller = nullptr;
    game::Weapon* axeTool = nullptr;
    game::Weapon* pickaxeTool = nullptr;
    game::Weapon* bowTool = nullptr;
    engine::Animator* animator = nullptr;
    Quillon::AnimatorStateEventListener* events = nullptr;
    game::AbilityDecisionState* idle = nullptr;
    engine::AudioSource* hitSound = nullptr;
    game::CloseAttackAbility* ability = nullptr;
    game::StateController* machine = nullptr;
};

struct ToolCase {
    const char* name;
    // The tool kind the object in front accepts.
    const char* accepts;
    // The tool that swings, or nullptr when no attack starts.
    const char* swung;
};

// Runs one body over several accepted tool kinds, with the complete character rebuilt for each
// case.
class CloseAttackToolChoice : public CloseAttackAbilityTest, public ::testing::WithParamInterface<ToolCase> {};

TEST_P(CloseAttackToolChoice, TheObjectInFrontPicksTheTool) {
    // A fresh type object with just a name, so a match has to come from the name. It lives to the
    // end of the test because the target keeps its address.
    const game::WeaponType accepted{.WeaponName = GetParam().accepts};
    MakeHarvestable("Target", {0.0f, 0.0f, 0.6f}, accepted, wood);
    const bool expected = GetParam().swung != nullptr;
    EXPECT_EQ(ability->Check(), expected);
    Decide();
    ASSERT_EQ(Attacking(), expected);
    ASSERT_EQ(ability->IsAttacking(), expected);
    for (const game::Weapon* tool : {axeTool, pickaxeTool, bowTool}) {
        // Testing expected first keeps a null swung out of the text comparison.
        const bool swung = expected && tool->WeaponType->WeaponName == GetParam().swung;
        EXPECT_EQ(Shown(tool), swung) << tool->WeaponType->WeaponName;
        EXPECT_EQ(animator->GetBool(tool->WeaponType->AnimationTriggerName), swung);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, CloseAttackToolChoice,
                         ::testing::Values(ToolCase{"TreeTakesTheAxe", "Axe", "Axe"},
                                           ToolCase{"RockTakesThePickaxe", "Pickaxe", "Pickaxe"},
                                           ToolCase{"ToolTheCharacterLacks", "Sword", nullptr},
                                           ToolCase{"FarAttackToolNeverSwings", "Bow", nullptr}),
                         [](const ::testing::TestParamInfo<ToolCase>& info) { return std::string(info.param.name); });

TEST_F(CloseAttackAbilityTest, OnlyLiveObjectsInFrontStartAnAttack) {
    game::FragileObject& behind = MakeHarvestable("Behind", {0.0f, 0.0f, -0.6f}, axe, wood);
    EXPECT_FALSE(ability->Check());
    game::FragileObject& felled = MakeHarvestable("Felled", {0.3f, 0.0f, 0.6f}, axe, wood);
    // The blow equals the full health of 100, so the object is in front but no longer live.
    felled.TakeDamage(100.0f);
    EXPECT_FALSE(ability->Check());
    // Still live, so it was passed over for its place behind the character and not for its health.
    EXPECT_TRUE(behind.IsLive());

    // Entered without a target (the object went in the meantime), the attack hands the layer back.
    machine->SetState(ability, 0);
    EXPECT_EQ(machine->CurrentState(0), idle);
    EXPECT_FALSE(ability->IsAttacking());
}

TEST_F(CloseAttackAbilityTest, ASwingSetsTheToolSpeedAndEachHitTakesItsDamageFromEveryMatchingObjectInReach) {
    game::FragileObject& tree = MakeHarvestable("Tree", {0.0f, 0.0f, 0.6f}, axe, wood);
    // Both beside and a little behind: out of the scanner's half circle, inside the hit's wider arc.
    game::FragileObject& besideTree = MakeHarvestable("Beside", {0.7f, 0.0f, -0.3f}, axe, wood);
    game::FragileObject& rock = MakeHarvestable("Rock", {-0.7f, 0.0f, -0.3f}, pickaxe, stone);
    game::FragileObject& farTree = MakeHarvestable("Far", {0.0f, 0.0f, 1.6f}, axe, wood);
    axe.AttackClip = engine::ClipSynth::Chop();
    Decide();
    ASSERT_TRUE(Attacking());
    EXPECT_FLOAT_EQ(animator->GetFloat("AttackSpeed"), 1.25f);

    RaiseEvent("foot step left");
    EXPECT_FLOAT_EQ(tree.Health(), 100.0f) << "only the damage moment hits";

    // Bought during the swing, the upgrade plays from the next hit.
    axeSpeed.Upgrade();
    Hit();
    EXPECT_FLOAT_EQ(tree.Health(), 80.0f);
    EXPECT_FLOAT_EQ(besideTree.Health(), 80.0f) << "the hit's arc is wider than the scanner's";
    EXPECT_FLOAT_EQ(rock.Health(), 100.0f) << "the axe does not work on rock";
    EXPECT_FLOAT_EQ(farTree.Health(), 100.0f) << "out of reach";
    // The speed is written again at a hit, not at the purchase, so an upgrade needs no message to
    // the running attack.
    EXPECT_FLOAT_EQ(animator->GetFloat("AttackSpeed"), 1.75f);
    EXPECT_EQ(hitSound->Clip(), axe.AttackClip);
    EXPECT_GE(hitSound->Pitch(), 0.5f);
    EXPECT_LE(hitSound->Pitch(), 1.0f);
    // Two trees were struck, yet there is one tap: haptics go with the swing, not with the number
    // of objects hit.
    EXPECT_EQ(haptics->Played(), std::vector<engine::HapticPattern>{engine::HapticPattern::LightTap});
    EXPECT_TRUE(Attacking());
    // Both trees lost 20 of 100 health, a fifth, which is one piece and one dropped item from
    // each.
    EXPECT_EQ(Dropped(wood), 2);
}

TEST_F(CloseAttackAbilityTest, TheSwingThatFellsTheLastObjectInReachEndsTheAttack) {
    game::FragileObject& tree = MakeHarvestable("Tree", {0.0f, 0.0f, 0.6f}, axe, wood);
    game::FragileObject& other = MakeHarvestable("Other", {0.3f, 0.0f, 0.6f}, axe, wood);
    Decide();
    ASSERT_TRUE(Attacking());
    // With 20 damage a hit, the first swing brings the tree from 20 to 0 and the other from 40 to
    // 20, and the second brings that one to 0.
    other.SetHealth(40.0f);
    tree.SetHealth(20.0f);

    Hit();
    EXPECT_FALSE(tree.IsLive());
    EXPECT_TRUE(Attacking()) << "the other one still stands";
    Hit();
    EXPECT_FALSE(other.IsLive());
    EXPECT_EQ(machine->CurrentState(0), idle);
    EXPECT_FALSE(ability->IsAttacking());
    EXPECT_FALSE(animator->GetBool("AxeAttack"));
    EXPECT_TRUE(Shown(axeTool)) << "the tool stays in hand";
    EXPECT_EQ(haptics->Played().size(), 2u) << "the last hit taps too";

    Hit();
    EXPECT_EQ(haptics->Played().size(), 2u) << "moments after the attack are ignored";
}

TEST_F(CloseAttackAbilityTest, WalkingAwayOnTheSameLayerStopsTheSwing) {
    MakeHarvestable("Tree", {0.0f, 0.0f, 0.6f}, axe, wood);
    Decide();
    ASSERT_TRUE(animator->GetBool("AxeAttack"));
    // This state has no abilities of its own, so nothing on the layer can start the swing again.
    game::AbilityDecisionState& elsewhere = idle->GetGameObject().AddComponent<game::AbilityDecisionState>();
    machine->SetState(&elsewhere, 0);
    EXPECT_FALSE(ability->IsAttacking());
    EXPECT_FALSE(animator->GetBool("AxeAttack"));
}

} // namespace
