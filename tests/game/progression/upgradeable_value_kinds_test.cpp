/*
 * Checks what makes each kind of upgradeable value report itself locked. The answer comes from a
 * building lookup or a weapon holder that is reached through a process-wide current pointer, so
 * each test installs fakes there and the fixture clears the pointers around it. The three kinds
 * tied to a building share one parameterized test; the player's weapon speed and the bag capacity
 * have their own.
 */
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/progression/bag_capacity.h"
#include "game/progression/building_upgradeable_value.h"
#include "game/progression/player_weapon_speed.h"
#include "game/progression/worker_bag_capacity.h"
#include "game/progression/worker_weapon_speed.h"
#include "game/weapons/weapon_holder.h"
#include "game/world/building_lookup.h"

namespace {

// Answers from a set the test fills and notes each key it is asked for, so a test can also check
// the question.
class FakeBuildingLookup final : public game::IBuildingLookup {
public:
    bool IsBuildingCompleted(const std::string& key) const override {
        // Noted before answering, so failed lookups are recorded too; the list is mutable because
        // the interface method is const.
        asked.push_back(key);
        return completed.contains(key);
    }

    std::set<std::string> completed;
    mutable std::vector<std::string> asked;
};

// Matches weapons by name and not by object, so a test can hold a tool for which it has no
// WeaponType.
class FakeWeaponHolder final : public game::IWeaponHolder {
public:
    bool HasWeapon(const game::WeaponType& weaponType) const override {
        return weaponNames.contains(weaponType.WeaponName);
    }

    std::set<std::string> weaponNames;
};

// Each test starts and ends with no providers, as before the world and the player exist.
class UpgradeableValueKindsTest : public testing::Test {
protected:
    // The current pointers are static and would otherwise carry over from whatever ran earlier in
    // the process.
    void SetUp() override { ClearProviders(); }
    // The fakes are locals of the test bodies and are already destroyed here, so the pointers to
    // them must be dropped.
    void TearDown() override { ClearProviders(); }

    static void ClearProviders() {
        game::IBuildingLookup::SetCurrent(nullptr);
        game::IWeaponHolder::SetCurrent(nullptr);
    }

    // The rows carry no prices, since these tests ask only about the lock.
    game::LevelRequirementList table{"Levels", {{1.0f, nullptr, 0}, {2.0f, nullptr, 0}}};
};

TEST_F(UpgradeableValueKindsTest, BagCapacityIsNeverLocked) {
    const game::BagCapacity bag{"Bag Capacity", "", &table};
    EXPECT_FALSE(bag.IsLock());

    // Both fakes are left empty: a kind that consulted either would find nothing completed or held
    // and report a lock.
    FakeBuildingLookup lookup;
    FakeWeaponHolder holder;
    game::IBuildingLookup::SetCurrent(&lookup);
    game::IWeaponHolder::SetCurrent(&holder);
    EXPECT_FALSE(bag.IsLock());
}

using BuildingKeyedFactory = std::function<std::unique_ptr<game::UpgradeableValue>(
    const game::LevelRequirementList*, const std::string& key)>;

// One row of the parameterized suite: a label for the test's name and a function that builds the
// value for a given key.
struct BuildingKeyedKind {
    const char* name;
    BuildingKeyedFactory make;
};

// Inherits the clearing of the providers as well as the table, so every kind starts without a
// lookup.
class BuildingKeyedKindTest : public UpgradeableValueKindsTest,
                              public testing::WithParamInterface<BuildingKeyedKind> {};

TEST_P(BuildingKeyedKindTest, LockedUntilItsBuildingIsCompleted) {
    const std::unique_ptr<game::UpgradeableValue> value = GetParam().make(&table, "Island/Hut");
    EXPECT_TRUE(value->IsLock()) << "no world yet";

    FakeBuildingLookup lookup;
    game::IBuildingLookup::SetCurrent(&lookup);
    EXPECT_TRUE(value->IsLock()) << "building not completed";
    // One question, with the key passed on unchanged, slash included; the earlier call had no
    // lookup to ask.
    EXPECT_EQ(lookup.asked, std::vector<std::string>{"Island/Hut"});

    lookup.completed.insert("Island/Other");
    EXPECT_TRUE(value->IsLock()) << "another building completed";

    // The same value object unlocks without being told, so the lock has to be worked out on each
    // call and not remembered.
    lookup.completed.insert("Island/Hut");
    EXPECT_FALSE(value->IsLock());
}

// The last argument turns each label into a test name suffix. GoogleTest accepts only letters,
// digits and underscores there, so a new label must keep to those.
INSTANTIATE_TEST_SUITE_P(
    Kinds, BuildingKeyedKindTest,
    testing::Values(
        BuildingKeyedKind{"BuildingUpgradeableValue",
                          [](const game::LevelRequirementList* levels, const std::string& key) {
                              return std::make_unique<game::BuildingUpgradeableValue>("V", "", levels, key);
                          }},
        BuildingKeyedKind{"WorkerBagCapacity",
                          [](const game::LevelRequirementList* levels, const std::string& key) {
                              return std::make_unique<game::WorkerBagCapacity>("V", "", levels, key);
                          }},
        BuildingKeyedKind{"WorkerWeaponSpeed",
                          [](const game::LevelRequirementList* levels, const std::string& key) {
                              return std::make_unique<game::WorkerWeaponSpeed>("V", "", levels, key);
                          }}),
    [](const testing::TestParamInfo<BuildingKeyedKind>& info) { return std::string(info.param.name); });

TEST_F(UpgradeableValueKindsTest, PlayerWeaponSpeedLockedUntilThePlayerHasThatToolKind) {
    // Declared before the speed that is built from it, so it outlives that value.
    const game::WeaponType axe{"Axe"};
    const game::PlayerWeaponSpeed speed{"Axe Speed", "", &table, axe};
    EXPECT_TRUE(speed.IsLock()) << "no player yet";

    FakeWeaponHolder holder;
    game::IWeaponHolder::SetCurrent(&holder);
    // Holding some weapon is not enough: the name has to match the one the value was built with.
    holder.weaponNames.insert("Pickaxe");
    EXPECT_TRUE(speed.IsLock()) << "a different tool kind";

    holder.weaponNames.insert("Axe");
    EXPECT_FALSE(speed.IsLock());
}

} // namespace
