/*
 * Runs the design data loader on JSON files and checks the objects, errors and log lines that come
 * out. Most tests write small files into a temporary folder, load it and inspect the result; two
 * load the game's own content. A load either yields data with references between items, weapons,
 * level tables and upgrades resolved to pointers, or a list of messages naming file, entry and
 * field. The fixture also captures the log and resets the global lookups, because both outlive a
 * single test.
 */
#include "content/design_data_loader.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include "engine/core/log.h"
#include "game/design/item_sale.h"
#include "game/progression/bag_capacity.h"
#include "game/progression/building_upgradeable_value.h"
#include "game/progression/player_weapon_speed.h"
#include "game/progression/worker_bag_capacity.h"
#include "game/progression/worker_weapon_speed.h"
#include "game/weapons/weapon_holder.h"
#include "game/world/building_lookup.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::UnorderedElementsAre;

// A content folder of its own per test and process, removed afterwards.
class DesignDataLoaderTest : public testing::Test {
protected:
    void SetUp() override {
        // Parameterised test names hold a slash, which must not make a nested folder.
        std::string name = testing::UnitTest::GetInstance()->current_test_info()->name();
        std::replace(name.begin(), name.end(), '/', '_');
        // The process id keeps test runs that go on at the same time out of each other's folders.
        folder = std::filesystem::temp_directory_path() /
                 ("islewright_design_" + name + "_" + std::to_string(getpid()));
        // Clears what an interrupted run with the same name and id may have left, since a stray
        // file would be loaded as content.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        // Puts the level in front of the text, as in "warning: ...", so tests can tell warnings
        // from errors. The sink captures this fixture and must be removed before it is destroyed.
        logSink = engine::Log::AddSink([this](engine::LogLevel level, std::string_view line) {
            logged.emplace_back(std::string(engine::ToString(level)) + ": " + std::string(line));
        });
        // A process-wide switch, so TearDown has to turn it on again for later tests.
        engine::Log::SetStderrEnabled(false);
    }

    void TearDown() override {
        // A test may have registered objects that live on its own stack. They are gone by now, so
        // the global pointers are cleared here, which also works when an ASSERT left the test
        // early.
        game::IBuildingLookup::SetCurrent(nullptr);
        game::IWeaponHolder::SetCurrent(nullptr);
        engine::Log::SetStderrEnabled(true);
        engine::Log::RemoveSink(logSink);
        std::filesystem::remove_all(folder);
    }

    // Replaces an existing file. The temporary stream is closed at the end of the statement, so
    // the text is on disk before the loader runs.
    void Write(const std::string& file, const std::string& text) const { std::ofstream(folder / file) << text; }

    // The smallest items file most fixtures build on.
    void WriteItems() const { Write("items.json", R"({"Items": [{"ItemName": "Wood"}, {"ItemName": "Stone"}]})"); }

    std::filesystem::path folder;
    int logSink = 0;
    // Log lines in the order they arrived, each starting with its level.
    std::vector<std::string> logged;
};

TEST_F(DesignDataLoaderTest, DefaultContentLoadsCleanly) {
    const content::DesignDataLoadResult result = content::LoadDesignData(ISLEWRIGHT_CONTENT_DIR);

    // Stops here on failure, because a failed load has no data and the lines below dereference it.
    // The errors are printed to show what is wrong with the content.
    ASSERT_TRUE(result.Succeeded()) << testing::PrintToString(result.Errors);
    EXPECT_THAT(result.Errors, ElementsAre());
    for (const std::string& line : logged) {
        EXPECT_THAT(line, testing::StartsWith("info: ")) << "no warnings either";
    }
    const game::ItemList& items = result.Data->GetItemList();
    const game::ItemType* coin = items.GetItem("Coin");
    ASSERT_NE(coin, nullptr);
    for (const char* salable : {"Wood", "Stone"}) {
        ASSERT_NE(items.GetItem(salable), nullptr) << salable;
        EXPECT_TRUE(items.GetItem(salable)->Salable);
        // Both goods must be sold for the same coin object that the item list holds.
        EXPECT_EQ(items.GetItem(salable)->ExchangeItem, coin);
    }
    game::UpgradeableValue* bag = result.Data->FindUpgradeableValue("Bag Capacity");
    // The cast gives null for a missing value as well as for one of another class, so one check
    // covers both.
    ASSERT_NE(dynamic_cast<game::BagCapacity*>(bag), nullptr);
    EXPECT_FLOAT_EQ(bag->Value(), 10.0f);
    // A level as high as 99 must still give a value, here 30, instead of failing.
    bag->SetLevel(99);
    EXPECT_FLOAT_EQ(bag->Value(), 30.0f);
}

// Loads one example of each of the five upgrade kinds together with the items, weapons and tables
// they refer to. BagSpace 2, DisplayOrder -1 and ExchangeRate 0.5 differ from the defaults, so a
// field the loader skipped would show.
TEST_F(DesignDataLoaderTest, FieldsAndReferencesAreRead) {
    // Coin is named by Wood before it is defined.
    Write("items.json", R"({"Items": [
        {"ItemName": "Wood", "ItemIcon": "wood icon", "ItemObject": "log", "ItemCollectionSound": "pop",
         "ItemDestroyTime": 12.5, "Height": 0.25, "BagSpace": 2, "DisplayOrder": -1,
         "Salable": true, "ExchangeItem": "Coin", "ExchangeRate": 0.5},
        {"ItemName": "Coin", "ExchangeItem": null}]})");
    // Needed by "Axe Speed" below, whose weaponType must name a loaded weapon.
    Write("weapons.json", R"({"WeaponTypes": [{"WeaponName": "Axe", "AnimationTriggerName": "AxeAttack"}]})");
    Write("map_objects.json", R"({"MapObjectTypes": [{"ObjectName": "Tree"}]})");
    // The five values share table T, which lies in the same file. Its last level has no price, as
    // there is no further level to pay for.
    Write("upgrades.json", R"({
        "LevelTables": [{"Name": "T", "Levels": [
            {"Value": 1, "RequiredItemType": "Wood", "RequiredItemCount": 4}, {"Value": 2.5}]}],
        "UpgradeableValues": [
            {"Kind": "BagCapacity", "ValueName": "Bag", "IslandName": "North", "LevelRequirementList": "T"},
            {"Kind": "BuildingUpgradeableValue", "ValueName": "Mill", "LevelRequirementList": "T",
             "buildingKey": "Mill Key"},
            {"Kind": "PlayerWeaponSpeed", "ValueName": "Axe Speed", "LevelRequirementList": "T",
             "weaponType": "Axe"},
            {"Kind": "WorkerBagCapacity", "ValueName": "Hut Bag", "LevelRequirementList": "T",
             "workerHomeBuildingKey": "Hut Key"},
            {"Kind": "WorkerWeaponSpeed", "ValueName": "Hut Speed", "LevelRequirementList": "T",
             "workerHomeBuildingKey": "Hut Key"}]})");

    content::DesignDataLoadResult result = content::LoadDesignData(folder);

    ASSERT_TRUE(result.Succeeded()) << testing::PrintToString(result.Errors);
    // The references taken from here on point into result, so it has to stay alive until the end
    // of the test.
    content::DesignData& data = *result.Data;
    const game::ItemType& wood = *data.GetItemList().GetItem("Wood");
    EXPECT_EQ(wood.ItemIcon, "wood icon");
    EXPECT_EQ(wood.ItemObject, "log");
    EXPECT_EQ(wood.ItemCollectionSound, "pop");
    EXPECT_FLOAT_EQ(wood.ItemDestroyTime, 12.5f);
    EXPECT_FLOAT_EQ(wood.Height, 0.25f);
    EXPECT_EQ(wood.BagSpace, 2);
    EXPECT_EQ(wood.DisplayOrder, -1);
    EXPECT_EQ(wood.ExchangeItem, data.GetItemList().GetItem("Coin"));
    // 3 wood at a rate of 0.5 make 1.5 coins, and the fraction is dropped, so the sale brings 1.
    EXPECT_EQ(game::SaleProceeds(wood, 3), 1);
    // An ExchangeItem written as null counts as no item, the same as leaving the field out.
    EXPECT_EQ(data.GetItemList().GetItem("Coin")->ExchangeItem, nullptr);
    ASSERT_NE(data.FindMapObjectType("Tree"), nullptr);

    const game::LevelRequirementList& table = *data.FindLevelTable("T");
    ASSERT_EQ(table.Levels.size(), 2u);
    // The level must point to the loaded Wood itself, not to an equal copy.
    EXPECT_EQ(table.Levels[0].RequiredItemType, &wood);
    EXPECT_EQ(table.Levels[0].RequiredItemCount, 4);
    // An unpriced last level is valid and has no item; a level below the last needs its price, as
    // the fault cases show.
    EXPECT_EQ(table.Levels[1].RequiredItemType, nullptr);
    EXPECT_FLOAT_EQ(table.Levels[1].Value, 2.5f);

    ASSERT_EQ(data.UpgradeableValues().size(), 5u);
    EXPECT_EQ(data.FindUpgradeableValue("Bag")->IslandName, "North");
    EXPECT_EQ(data.FindUpgradeableValue("Bag")->LevelRequirementList, &table);
    // The casts show that the text in Kind picked the right class. The value's own name plays no
    // part in that.
    EXPECT_NE(dynamic_cast<game::BuildingUpgradeableValue*>(data.FindUpgradeableValue("Mill")), nullptr);
    EXPECT_NE(dynamic_cast<game::PlayerWeaponSpeed*>(data.FindUpgradeableValue("Axe Speed")), nullptr);
    EXPECT_NE(dynamic_cast<game::WorkerBagCapacity*>(data.FindUpgradeableValue("Hut Bag")), nullptr);
    EXPECT_NE(dynamic_cast<game::WorkerWeaponSpeed*>(data.FindUpgradeableValue("Hut Speed")), nullptr);
}

// The kinds' own fields are private; which building or tool they ask about shows that they were read.
TEST_F(DesignDataLoaderTest, KindFieldsReachTheLockRules) {
    WriteItems();
    // Two weapons are defined so that a reference wrongly resolved to the first one would be
    // noticed.
    Write("weapons.json", R"({"WeaponTypes": [{"WeaponName": "Axe", "AnimationTriggerName": "AxeAttack"},
                                             {"WeaponName": "Pickaxe", "AnimationTriggerName": "PickaxeAttack"}]})");
    Write("upgrades.json", R"({
        "LevelTables": [{"Name": "T", "Levels": [{"Value": 1}]}],
        "UpgradeableValues": [
            {"Kind": "BuildingUpgradeableValue", "ValueName": "Mill", "LevelRequirementList": "T",
             "buildingKey": "Mill Key"},
            {"Kind": "PlayerWeaponSpeed", "ValueName": "Pickaxe Speed", "LevelRequirementList": "T",
             "weaponType": "Pickaxe"}]})");
    // Says yes to "Mill Key" alone, so the mill is unlocked only if its buildingKey was read and
    // kept.
    struct Lookup final : game::IBuildingLookup {
        bool IsBuildingCompleted(const std::string& key) const override { return key == "Mill Key"; }
    } lookup;
    // Holds the Pickaxe but not the Axe, so the speed value is unlocked only if its weaponType led
    // to the Pickaxe.
    struct Holder final : game::IWeaponHolder {
        bool HasWeapon(const game::WeaponType& type) const override { return type.WeaponName == "Pickaxe"; }
    } holder;
    // The globals now point to objects on this test's stack, which live long enough for the IsLock
    // calls below; TearDown clears them.
    game::IBuildingLookup::SetCurrent(&lookup);
    game::IWeaponHolder::SetCurrent(&holder);

    content::DesignDataLoadResult result = content::LoadDesignData(folder);
    ASSERT_TRUE(result.Succeeded()) << testing::PrintToString(result.Errors);
    EXPECT_FALSE(result.Data->FindUpgradeableValue("Mill")->IsLock());
    EXPECT_FALSE(result.Data->FindUpgradeableValue("Pickaxe Speed")->IsLock());
}

TEST_F(DesignDataLoaderTest, MissingOptionalFieldsAndFilesTakeDefaults) {
    // The other content files are absent and count as empty. Only items.json has to exist, as
    // UnreadableFilesFail shows.
    Write("items.json", R"({"Items": [{"ItemName": "Pebble"}]})");

    const content::DesignDataLoadResult result = content::LoadDesignData(folder);

    ASSERT_TRUE(result.Succeeded()) << testing::PrintToString(result.Errors);
    const game::ItemType& pebble = *result.Data->GetItemList().GetItem("Pebble");
    // An item takes up one place in the bag by default, not zero.
    EXPECT_EQ(pebble.BagSpace, 1);
    EXPECT_EQ(pebble.DisplayOrder, 0);
    EXPECT_FALSE(pebble.Salable);
    EXPECT_EQ(pebble.ExchangeItem, nullptr);
    EXPECT_FLOAT_EQ(pebble.ExchangeRate, 0.0f);
    EXPECT_EQ(pebble.ItemIcon, "");
    EXPECT_TRUE(result.Data->UpgradeableValues().empty());
}

TEST_F(DesignDataLoaderTest, UnknownFieldIsAWarningOnly) {
    // The misspelt "BagSapce" is the point of the test: the loader must not take it for BagSpace,
    // which keeps its default of 1 below.
    Write("items.json", R"({"Items": [{"ItemName": "Wood", "BagSapce": 3}], "Extra": []})");

    const content::DesignDataLoadResult result = content::LoadDesignData(folder);

    ASSERT_TRUE(result.Succeeded());
    EXPECT_EQ(result.Data->GetItemList().GetItem("Wood")->BagSpace, 1);
    // The warning names the entry as well as the field, so a typing mistake can be found; for an
    // unknown section the file and section are enough.
    EXPECT_THAT(logged, testing::Contains(R"(warning: items.json: item "Wood": unknown field "BagSapce" ignored)"));
    EXPECT_THAT(logged, testing::Contains(R"(warning: items.json: unknown section "Extra" ignored)"));
}

// One faulty content folder and the one message it must produce. Upgrade faults leave items null,
// and item faults leave upgrades null.
struct FaultCase {
    const char* name;
    // Text of items.json; null writes the standard Wood and Stone file.
    const char* items;
    // Text of upgrades.json; null writes no such file, which is allowed.
    const char* upgrades;
    // The complete message, without the level that the log puts in front.
    const char* error;
};

// Combines the folder and log capture of the fixture with the table of cases, so cases do not see
// each other's files.
class DesignDataFaultTest : public DesignDataLoaderTest, public testing::WithParamInterface<FaultCase> {};

TEST_P(DesignDataFaultTest, FailsNamingFileEntryAndField) {
    const FaultCase& fault = GetParam();
    if (fault.items != nullptr) {
        Write("items.json", fault.items);
    } else {
        WriteItems();
    }
    if (fault.upgrades != nullptr) {
        Write("upgrades.json", fault.upgrades);
    }
    // Written in every case so that "Sword" is unknown among loaded weapons, not because the
    // weapons file is absent.
    Write("weapons.json", R"({"WeaponTypes": [{"WeaponName": "Axe", "AnimationTriggerName": "AxeAttack"}]})");

    const content::DesignDataLoadResult result = content::LoadDesignData(folder);

    EXPECT_FALSE(result.Succeeded());
    // Loading is all or nothing: one bad field leaves no data, even if the rest of the files is
    // valid.
    EXPECT_EQ(result.Data, nullptr);
    // Exactly one message is expected, so a fault must not set off further errors about the same
    // entry.
    EXPECT_THAT(result.Errors, ElementsAre(fault.error));
    // The same text must also reach the log, at error level.
    EXPECT_THAT(logged, testing::Contains(std::string("error: ") + fault.error));
}

// Entries without a usable name are given by position counted from 1, so the second item is "item
// #2", while levels are counted from 0. The range cases use values that are valid JSON but do not
// fit: 3000000000 is above the 32-bit limit of 2147483647, and 1e300 is above the float limit of
// about 3.4e38. The case names become test names and must be unique, with letters, digits and
// underscores only.
INSTANTIATE_TEST_SUITE_P(
    Faults, DesignDataFaultTest,
    testing::Values(
        FaultCase{"WrongWholeNumber", R"({"Items": [{"ItemName": "Stone", "BagSpace": "two"}]})", nullptr,
                  R"(items.json: item "Stone": field "BagSpace": expected a whole number)"},
        FaultCase{"FractionForWholeNumber", R"({"Items": [{"ItemName": "Stone", "DisplayOrder": 1.5}]})", nullptr,
                  R"(items.json: item "Stone": field "DisplayOrder": expected a whole number)"},
        FaultCase{"WholeNumberTooLarge", R"({"Items": [{"ItemName": "Stone", "BagSpace": 3000000000}]})", nullptr,
                  R"(items.json: item "Stone": field "BagSpace": expected a whole number within the 32-bit range)"},
        FaultCase{"NumberTooLarge", R"({"Items": [{"ItemName": "Stone", "Height": 1e300}]})", nullptr,
                  R"(items.json: item "Stone": field "Height": expected a number within the 32-bit float range)"},
        FaultCase{"WrongFlag", R"({"Items": [{"ItemName": "Stone", "Salable": 1}]})", nullptr,
                  R"(items.json: item "Stone": field "Salable": expected true or false)"},
        FaultCase{"WrongText", R"({"Items": [{"ItemName": "Stone", "ItemIcon": 4}]})", nullptr,
                  R"(items.json: item "Stone": field "ItemIcon": expected text)"},
        FaultCase{"MissingName", R"({"Items": [{"ItemName": "Wood"}, {"BagSpace": 2}]})", nullptr,
                  R"(items.json: item #2: field "ItemName": missing)"},
        FaultCase{"EmptyName", R"({"Items": [{"ItemName": ""}]})", nullptr,
                  R"(items.json: item #1: field "ItemName": must not be empty)"},
        FaultCase{"RepeatedItem", R"({"Items": [{"ItemName": "Stone"}, {"ItemName": "Stone"}]})", nullptr,
                  R"(items.json: item "Stone": field "ItemName": repeats the name of an earlier item)"},
        FaultCase{"UnknownExchangeItem",
                  R"({"Items": [{"ItemName": "Stone", "Salable": true, "ExchangeItem": "Gold"}]})", nullptr,
                  R"(items.json: item "Stone": field "ExchangeItem": no item named "Gold")"},
        FaultCase{"SalableWithoutExchangeItem", R"({"Items": [{"ItemName": "Stone", "Salable": true}]})", nullptr,
                  R"(items.json: item "Stone": field "ExchangeItem": required when Salable is true)"},
        FaultCase{"ExchangeItemWrongType", R"({"Items": [{"ItemName": "Stone", "Salable": true, "ExchangeItem": 5}]})",
                  nullptr, R"(items.json: item "Stone": field "ExchangeItem": expected text)"},
        FaultCase{"EntryNotAnObject", R"({"Items": ["Stone"]})", nullptr, R"(items.json: item #1: expected an object)"},
        FaultCase{"SectionNotAList", R"({"Items": {"ItemName": "Stone"}})", nullptr,
                  R"(items.json: section "Items": expected a list)"},
        FaultCase{"FileNotAnObject", R"([])", nullptr, R"(items.json: expected an object of sections)"},
        FaultCase{"UnknownLevelItem", nullptr,
                  R"({"LevelTables": [{"Name": "T", "Levels": [
                      {"Value": 1, "RequiredItemType": "Gold", "RequiredItemCount": 1}, {"Value": 2}]}]})",
                  R"(upgrades.json: level table "T": level 0: field "RequiredItemType": no item named "Gold")"},
        FaultCase{"UnpricedLevelBelowTheLast", nullptr,
                  R"({"LevelTables": [{"Name": "T", "Levels": [
                      {"Value": 1, "RequiredItemType": "Wood"}, {"Value": 2}]}]})",
                  R"(upgrades.json: level table "T": level 0: field "RequiredItemCount": missing)"},
        FaultCase{"LevelValueWrongType", nullptr, R"({"LevelTables": [{"Name": "T", "Levels": [{"Value": "ten"}]}]})",
                  R"(upgrades.json: level table "T": level 0: field "Value": expected a number)"},
        FaultCase{"NoLevels", nullptr, R"({"LevelTables": [{"Name": "T", "Levels": []}]})",
                  R"(upgrades.json: level table "T": field "Levels": needs at least one level)"},
        FaultCase{"LevelsNotAList", nullptr, R"({"LevelTables": [{"Name": "T", "Levels": 3}]})",
                  R"(upgrades.json: level table "T": field "Levels": expected a list)"},
        FaultCase{
            "RepeatedLevelTable", nullptr,
            R"({"LevelTables": [{"Name": "T", "Levels": [{"Value": 1}]}, {"Name": "T", "Levels": [{"Value": 1}]}]})",
            R"(upgrades.json: level table "T": field "Name": repeats the name of an earlier level table)"},
        FaultCase{
            "UnknownLevelTable", nullptr,
            R"({"UpgradeableValues": [{"Kind": "BagCapacity", "ValueName": "Bag", "LevelRequirementList": "X"}]})",
            R"(upgrades.json: upgradeable value "Bag": field "LevelRequirementList": no level table named "X")"},
        FaultCase{"UnknownKind", nullptr,
                  R"({"LevelTables": [{"Name": "T", "Levels": [{"Value": 1}]}],
                      "UpgradeableValues": [{"Kind": "Bag", "ValueName": "Bag", "LevelRequirementList": "T"}]})",
                  R"(upgrades.json: upgradeable value "Bag": field "Kind": expected one of BagCapacity, )"
                  R"(BuildingUpgradeableValue, PlayerWeaponSpeed, WorkerBagCapacity, WorkerWeaponSpeed)"},
        FaultCase{"UnknownWeapon", nullptr,
                  R"({"LevelTables": [{"Name": "T", "Levels": [{"Value": 1}]}],
                      "UpgradeableValues": [{"Kind": "PlayerWeaponSpeed", "ValueName": "Speed",
                                             "LevelRequirementList": "T", "weaponType": "Sword"}]})",
                  R"(upgrades.json: upgradeable value "Speed": field "weaponType": no weapon type named "Sword")"},
        FaultCase{"MissingBuildingKey", nullptr,
                  R"({"LevelTables": [{"Name": "T", "Levels": [{"Value": 1}]}],
                      "UpgradeableValues": [{"Kind": "WorkerBagCapacity", "ValueName": "Hut",
                                             "LevelRequirementList": "T"}]})",
                  R"(upgrades.json: upgradeable value "Hut": field "workerHomeBuildingKey": missing)"},
        FaultCase{"RepeatedValue", nullptr,
                  R"({"LevelTables": [{"Name": "T", "Levels": [{"Value": 1}]}],
                      "UpgradeableValues": [
                          {"Kind": "BagCapacity", "ValueName": "Bag", "LevelRequirementList": "T"},
                          {"Kind": "BagCapacity", "ValueName": "Bag", "LevelRequirementList": "T"}]})",
                  R"(upgrades.json: upgradeable value "Bag": field "ValueName": repeats the name of an earlier )"
                  R"(upgradeable value)"}),
    [](const testing::TestParamInfo<FaultCase>& info) { return std::string(info.param.name); });

TEST_F(DesignDataLoaderTest, DefaultContentHarvestsTreesWithTheAxeAndRocksWithThePickaxe) {
    const content::DesignDataLoadResult result = content::LoadDesignData(ISLEWRIGHT_CONTENT_DIR);
    ASSERT_TRUE(result.Succeeded()) << testing::PrintToString(result.Errors);
    const content::DesignData& data = *result.Data;
    // Pairs each map object with the item it yields and the tool that harvests it.
    const struct {
        const char* object;
        const char* reward;
        const char* tool;
    } kinds[] = {{"Tree", "Wood", "Axe"}, {"Rock", "Stone", "Pickaxe"}};
    for (const auto& expected : kinds) {
        SCOPED_TRACE(expected.object);
        const content::HarvestableKind* kind = data.FindHarvestableKind(expected.object);
        ASSERT_NE(kind, nullptr);
        // Pointer comparison: the reward must be the item of the loaded list. The kind is also
        // tied to exactly one tool below, so adding a second tool to the content fails this test.
        EXPECT_EQ(kind->RewardItem, data.GetItemList().GetItem(expected.reward));
        const game::WeaponType* tool = data.FindWeaponType(expected.tool);
        ASSERT_NE(tool, nullptr);
        EXPECT_THAT(kind->WeaponTypes, ElementsAre(tool));
        EXPECT_EQ(tool->AttackType, game::WeaponAttackType::MeleeAttack);
        EXPECT_FALSE(tool->AnimationTriggerName.empty());
        // The clip is looked up from the sound's name while loading, so null would mean that the
        // weapon names no sound.
        EXPECT_NE(tool->AttackClip, nullptr) << "its hit sound is one the game makes";
        EXPECT_GT(kind->MaxHealth, 0.0f);
    }
}

TEST_F(DesignDataLoaderTest, WeaponAndHarvestableFieldsAreRead) {
    WriteItems();
    Write("map_objects.json", R"({"MapObjectTypes": [{"ObjectName": "Tree"}, {"ObjectName": "Rock"}]})");
    // The Axe sets each field the loader reads for a weapon here, while the Sling leaves out swing
    // and sound, which a FarAttack weapon may do.
    Write("weapons.json", R"({"WeaponTypes": [
        {"WeaponName": "Axe", "AttackType": "MeleeAttack", "AnimationTriggerName": "Chop", "AttackSound": "chop"},
        {"WeaponName": "Sling", "AttackType": "FarAttack"}]})");
    // Tree gives maxHealth and bornTime values that differ from the defaults of 100 and 10; Rock
    // leaves both out. A bornTime of 0 is the lowest one allowed and must not be mistaken for a
    // missing field.
    Write("harvestables.json", R"({"Harvestables": [
        {"ObjectName": "Tree", "rewardItem": "Wood", "WeaponTypes": ["Axe", "Sling"], "maxHealth": 60,
         "bornTime": 0},
        {"ObjectName": "Rock", "rewardItem": "Stone", "WeaponTypes": ["Sling"]}]})");

    const content::DesignDataLoadResult result = content::LoadDesignData(folder);

    ASSERT_TRUE(result.Succeeded()) << testing::PrintToString(result.Errors);
    const content::DesignData& data = *result.Data;
    const game::WeaponType& axe = *data.FindWeaponType("Axe");
    EXPECT_EQ(axe.AnimationTriggerName, "Chop");
    EXPECT_EQ(axe.AttackSound, "chop");
    // AttackSound "chop" must have been turned into a clip; the Sling names no sound and keeps a
    // null clip.
    EXPECT_NE(axe.AttackClip, nullptr);
    const game::WeaponType& sling = *data.FindWeaponType("Sling");
    EXPECT_EQ(sling.AttackType, game::WeaponAttackType::FarAttack);
    EXPECT_EQ(sling.AnimationTriggerName, "") << "a far tool needs no swing";
    EXPECT_EQ(sling.AttackClip, nullptr);

    const content::HarvestableKind& tree = *data.FindHarvestableKind("Tree");
    EXPECT_EQ(tree.ObjectType, data.FindMapObjectType("Tree"));
    EXPECT_EQ(tree.RewardItem, data.GetItemList().GetItem("Wood"));
    // The tools must point to the loaded weapons and keep the order of the file.
    EXPECT_THAT(tree.WeaponTypes, ElementsAre(&axe, &sling));
    EXPECT_FLOAT_EQ(tree.MaxHealth, 60.0f);
    EXPECT_FLOAT_EQ(tree.BornTime, 0.0f);
    const content::HarvestableKind& rock = *data.FindHarvestableKind("Rock");
    // Rock shows the defaults for health and born time.
    EXPECT_FLOAT_EQ(rock.MaxHealth, 100.0f);
    EXPECT_FLOAT_EQ(rock.BornTime, 10.0f);
    // Looking up a name that has no entry gives null, not an error.
    EXPECT_EQ(data.FindHarvestableKind("Storage"), nullptr);
}

// One fault in either the weapons or the harvestables file, with the single message expected for
// it.
struct HarvestFaultCase {
    const char* name;
    // Null for a valid file.
    const char* weapons;
    // Null writes no harvestables file, so a broken weapon cannot cause a second error through an
    // entry that refers to it.
    const char* harvestables;
    const char* error;
};

// Kept apart from DesignDataFaultTest because its cases replace other files and need a map object
// type to refer to.
class HarvestDesignDataFaultTest : public DesignDataLoaderTest,
                                   public testing::WithParamInterface<HarvestFaultCase> {};

TEST_P(HarvestDesignDataFaultTest, FailsNamingFileEntryAndField) {
    const HarvestFaultCase& fault = GetParam();
    // Provides Wood as a valid reward and leaves "Gold" unknown.
    WriteItems();
    // Tree is the one known map object, so "Bush" in the cases below cannot be resolved.
    Write("map_objects.json", R"({"MapObjectTypes": [{"ObjectName": "Tree"}]})");
    // A case without weapon text gets a valid Axe, so the fault under test lies in the
    // harvestables alone.
    Write("weapons.json", fault.weapons != nullptr
                              ? fault.weapons
                              : R"({"WeaponTypes": [{"WeaponName": "Axe", "AnimationTriggerName": "Chop"}]})");
    if (fault.harvestables != nullptr) {
        Write("harvestables.json", fault.harvestables);
    }

    const content::DesignDataLoadResult result = content::LoadDesignData(folder);

    EXPECT_FALSE(result.Succeeded());
    // The whole list is compared, so a second, follow-up error would fail the case too.
    EXPECT_THAT(result.Errors, ElementsAre(fault.error));
}

// The first three cases break weapons.json and the rest harvestables.json. A melee weapon without
// AnimationTriggerName is a fault, whereas the Sling above may leave it out. The limits differ
// between the two numbers: maxHealth must be above 0, so 0 fails, while bornTime may be 0 and
// fails only below it, here at -1. A missing tool list and an empty one have separate messages.
INSTANTIATE_TEST_SUITE_P(
    Faults, HarvestDesignDataFaultTest,
    testing::Values(
        HarvestFaultCase{"UnknownAttackType",
                         R"({"WeaponTypes": [{"WeaponName": "Axe", "AttackType": "Melee",
                                              "AnimationTriggerName": "Chop"}]})",
                         nullptr,
                         R"(weapons.json: weapon type "Axe": field "AttackType": expected MeleeAttack or FarAttack)"},
        HarvestFaultCase{"MeleeToolWithoutSwing", R"({"WeaponTypes": [{"WeaponName": "Axe"}]})", nullptr,
                         R"(weapons.json: weapon type "Axe": field "AnimationTriggerName": missing)"},
        HarvestFaultCase{"UnknownSound",
                         R"({"WeaponTypes": [{"WeaponName": "Axe", "AnimationTriggerName": "Chop",
                                              "AttackSound": "clang"}]})",
                         nullptr, R"(weapons.json: weapon type "Axe": field "AttackSound": no sound named "clang")"},
        HarvestFaultCase{"UnknownObjectType", nullptr,
                         R"({"Harvestables": [{"ObjectName": "Bush", "rewardItem": "Wood", "WeaponTypes": ["Axe"]}]})",
                         R"(harvestables.json: harvestable "Bush": field "ObjectName": no map object type named "Bush")"},
        HarvestFaultCase{"RepeatedObjectType", nullptr,
                         R"({"Harvestables": [{"ObjectName": "Tree", "rewardItem": "Wood", "WeaponTypes": ["Axe"]},
                                              {"ObjectName": "Tree", "rewardItem": "Wood", "WeaponTypes": ["Axe"]}]})",
                         R"(harvestables.json: harvestable "Tree": field "ObjectName": repeats the name of an )"
                         R"(earlier harvestable)"},
        HarvestFaultCase{"UnknownReward", nullptr,
                         R"({"Harvestables": [{"ObjectName": "Tree", "rewardItem": "Gold", "WeaponTypes": ["Axe"]}]})",
                         R"(harvestables.json: harvestable "Tree": field "rewardItem": no item named "Gold")"},
        HarvestFaultCase{"MissingTools", nullptr, R"({"Harvestables": [{"ObjectName": "Tree", "rewardItem": "Wood"}]})",
                         R"(harvestables.json: harvestable "Tree": field "WeaponTypes": missing)"},
        HarvestFaultCase{"NoTools", nullptr,
                         R"({"Harvestables": [{"ObjectName": "Tree", "rewardItem": "Wood", "WeaponTypes": []}]})",
                         R"(harvestables.json: harvestable "Tree": field "WeaponTypes": expected a list of at least )"
                         R"(one weapon type name)"},
        HarvestFaultCase{"UnknownTool", nullptr,
                         R"({"Harvestables": [{"ObjectName": "Tree", "rewardItem": "Wood",
                                               "WeaponTypes": ["Axe", "Sword"]}]})",
                         R"(harvestables.json: harvestable "Tree": field "WeaponTypes": no weapon type named "Sword")"},
        HarvestFaultCase{"NoHealth", nullptr,
                         R"({"Harvestables": [{"ObjectName": "Tree", "rewardItem": "Wood", "WeaponTypes": ["Axe"],
                                               "maxHealth": 0}]})",
                         R"(harvestables.json: harvestable "Tree": field "maxHealth": must be above 0)"},
        HarvestFaultCase{"NegativeBornTime", nullptr,
                         R"({"Harvestables": [{"ObjectName": "Tree", "rewardItem": "Wood", "WeaponTypes": ["Axe"],
                                               "bornTime": -1}]})",
                         R"(harvestables.json: harvestable "Tree": field "bornTime": must not be below 0)"}),
    [](const testing::TestParamInfo<HarvestFaultCase>& info) { return std::string(info.param.name); });

TEST_F(DesignDataLoaderTest, AllErrorsAreCollected) {
    // Two bad items in one file: Wood must still be checked after Stone has failed.
    Write("items.json", R"({"Items": [
        {"ItemName": "Stone", "BagSpace": "two"},
        {"ItemName": "Wood", "Salable": true, "ExchangeItem": "Gold"}]})");
    // A fault in a second file shows that errors in items.json do not stop the loader from reading
    // on.
    Write("upgrades.json", R"({"LevelTables": [{"Name": "T", "Levels": [{"Value": true}]}]})");

    const content::DesignDataLoadResult result = content::LoadDesignData(folder);

    EXPECT_FALSE(result.Succeeded());
    // Compared without regard to order, so the test does not depend on which file or entry is
    // checked first.
    EXPECT_THAT(result.Errors,
                UnorderedElementsAre(R"(items.json: item "Stone": field "BagSpace": expected a whole number)",
                                     R"(items.json: item "Wood": field "ExchangeItem": no item named "Gold")",
                                     R"(upgrades.json: level table "T": level 0: field "Value": expected a number)"));
    // The summary with the count must be the last line logged, after the single errors.
    EXPECT_THAT(logged.back(), HasSubstr("3 error(s), nothing loaded"));
}

// A missing items.json and one cut off in the middle both give one error, unlike the other content
// files, which may be absent.
TEST_F(DesignDataLoaderTest, UnreadableFilesFail) {
    const struct {
        const char* items;
        const char* error;
    } cases[] = {
        {nullptr, "items.json: missing from the content folder"},
        {R"({"Items": [)", "items.json: not valid JSON: "},
    };
    for (const auto& c : cases) {
        // Both cases share one folder, so the file is removed before each; removing a file that
        // does not exist is not an error.
        std::filesystem::remove(folder / "items.json");
        if (c.items != nullptr) {
            Write("items.json", c.items);
        }
        const content::DesignDataLoadResult result = content::LoadDesignData(folder);
        EXPECT_FALSE(result.Succeeded());
        // Guards the access to the first element below.
        ASSERT_EQ(result.Errors.size(), 1u);
        // Compares just the beginning, because details of the JSON fault follow the colon.
        EXPECT_THAT(result.Errors[0], testing::StartsWith(c.error));
    }
}

TEST_F(DesignDataLoaderTest, MissingFolderFails) {
    // The parent folder exists but this one does not, which must be reported as a missing folder
    // and not as a missing items.json.
    const content::DesignDataLoadResult result = content::LoadDesignData(folder / "nowhere");

    EXPECT_FALSE(result.Succeeded());
    ASSERT_EQ(result.Errors.size(), 1u);
    // The path in front of this part changes with test and process, so only its end is compared,
    // with the closing quote of the path.
    EXPECT_THAT(result.Errors[0], HasSubstr("nowhere\" not found"));
}

} // namespace
