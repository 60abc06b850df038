/*
 * Runs the whole first island and checks the player's axe and pickaxe, first as they are carried
 * and then in use on a tree and a rock. The harvest test warps the player beside the object, turns
 * it to face it and gives no further input, so the attack has to start, pick its tool and stop by
 * itself. Blows are timed by listening to the object's damage event, and the end state is read
 * from the object, the attack ability and the state machine.
 */
#include "content/player_tools.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/first_island_scene.h"
#include "engine/core/time.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "game/characters/ability_decision_state.h"
#include "game/characters/state_machine_controller.h"
#include "game/tiles/part_controller.h"
#include "game/weapons/character_weapon_controller.h"
#include "game/weapons/close_attack_ability.h"
#include "game/weapons/fragile_object.h"

namespace {

using island_test::Frame;

class PlayerToolsTest : public island_test::FirstIslandScene {
protected:
    // These helpers take the first object built under the name, so the name must exist in the
    // scene.
    [[nodiscard]] game::Weapon& Tool(const char* name) { return *Built(name).front()->GetComponent<game::Weapon>(); }
    [[nodiscard]] engine::GameObject& Player() { return *Built("Player").front(); }
    [[nodiscard]] engine::GameObject& States() { return *Built("States").front(); }
};

TEST_F(PlayerToolsTest, ThePlayerCarriesAnAxeAndAPickaxeHiddenWithTheirSpeedUpgrades) {
    const struct {
        const char* tool;
        const char* speed;
    } tools[] = {{"Axe", "Axe Speed"}, {"Pickaxe", "Pickaxe Speed"}};
    for (const auto& expected : tools) {
        SCOPED_TRACE(expected.tool);
        game::Weapon& tool = Tool(expected.tool);
        // The tool must use the very weapon type and upgrade that the design data holds under
        // these names.
        EXPECT_EQ(tool.WeaponType, design->FindWeaponType(expected.tool));
        EXPECT_EQ(tool.UpgradableValue, design->FindUpgradeableValue(expected.speed));
        EXPECT_FALSE(tool.GetGameObject().ActiveSelf()) << "hidden until used";
        EXPECT_FALSE(tool.UpgradableValue->IsLock()) << "the player has the tool, so its upgrade is on offer";
    }
    const auto* idle = States().GetComponent<game::AbilityDecisionState>();
    ASSERT_EQ(idle->Abilities.size(), 1u);
    // The state lists its abilities by a base type, hence the cast to see which one it is.
    EXPECT_NE(dynamic_cast<game::CloseAttackAbility*>(idle->Abilities.front().Get()), nullptr);
}

// Both tools are named so that the test can check that the right one appears and that the other
// stays hidden.
struct HarvestCase {
    const char* object;
    const char* tool;
    const char* otherTool;
    // How far from the object's origin the player stands, just outside its obstacle.
    float standOff;
};

class PlayerToolsHarvest : public PlayerToolsTest, public ::testing::WithParamInterface<HarvestCase> {};

// The player is put down beside the object, facing it, and left standing.
TEST_P(PlayerToolsHarvest, StandingAtItSwingsTheRightToolOnceABeatUntilItIsFelled) {
    const HarvestCase& harvest = GetParam();
    engine::GameObject& target = *Named(harvest.object).front();
    auto& fragile = *target.GetComponent<game::FragileObject>();
    const engine::Vector3 at = target.GetTransform().Position();
    // The unit direction along the ground from the object to the world origin. An object at (3, 0,
    // 4) gives (-0.6, 0, -0.8), and a stand-off of 0.9 puts the player at (2.46, 0, 3.28). An
    // object on the origin itself would have no such direction.
    const engine::Vector3 inland = engine::Normalized(engine::Vector3(-at.x, 0.0f, -at.z));
    ASSERT_TRUE(Player().GetComponent<engine::NavMeshAgent>()->Warp(at + inland * harvest.standOff));
    Player().GetTransform().SetRotation(engine::Quaternions::LookRotation(-inland));
    std::vector<float> hitTimes;
    // Stores the game time of each blow; the vector has to outlive the steps below because the
    // listener holds it by reference.
    fragile.onDamage.AddListener([&](float) { hitTimes.push_back(engine::Time::GameTime()); });

    const auto* machine = States().GetComponent<game::StateMachineController>();
    const auto* attack = Built("Tools").front()->GetComponent<game::CloseAttackAbility>();
    engine::GameObject& arm = *Built("Arm").front();
    Steps(20);
    EXPECT_TRUE(attack->IsAttacking());
    EXPECT_TRUE(Tool(harvest.tool).GetGameObject().ActiveSelf());
    EXPECT_FALSE(Tool(harvest.otherTool).GetGameObject().ActiveSelf());
    // The length of the three angles together, so the axis of the swing does not matter.
    EXPECT_GT(glm::length(engine::Quaternions::ToEuler(arm.GetTransform().LocalRotation())), 10.0f)
        << "the arm is in the swing";

    // Five blows 0.6 seconds apart span 2.4 seconds from first to last, which leaves about a
    // second for the first blow to land and the last swing to end.
    Steps(static_cast<int>(3.5f / Frame));
    EXPECT_FALSE(fragile.IsLive());
    ASSERT_EQ(hitTimes.size(), 5u) << "five blows of 20 fell it";
    for (std::size_t k = 1; k < hitTimes.size(); ++k) {
        // Blows land on whole frames, so a gap may be off by a frame or two.
        EXPECT_NEAR(hitTimes[k] - hitTimes[k - 1], 0.6f, 2.0f * Frame) << "one blow a swing";
    }
    EXPECT_EQ(target.GetComponent<game::PartController>()->ActivePartCount(), 0);
    EXPECT_FALSE(attack->IsAttacking()) << "the last blow ends the swing";
    EXPECT_EQ(machine->CurrentState(0), States().GetComponent<game::AbilityDecisionState>());
    EXPECT_TRUE(Tool(harvest.tool).GetGameObject().ActiveSelf()) << "the tool stays in hand";
}

INSTANTIATE_TEST_SUITE_P(Kinds, PlayerToolsHarvest,
                         ::testing::Values(HarvestCase{"Tree", "Axe", "Pickaxe", 0.9f},
                                           HarvestCase{"Rock", "Pickaxe", "Axe", 1.3f}),
                         [](const ::testing::TestParamInfo<HarvestCase>& info) {
                             // Names the two cases Tree and Rock in the test output; googletest
                             // requires such names to be unique and free of spaces.
                             return std::string(info.param.object);
                         });

} // namespace
