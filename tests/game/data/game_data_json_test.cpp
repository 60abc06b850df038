/*
 * Pins down the JSON form of the game record and how tolerant its reader is. ToJson is compared
 * with literal text, then records are written and read back, and finally damaged texts are fed to
 * GameDataFromJson. The reader reports a kind, the data and whether something had to be left out,
 * while its warnings arrive through a log sink that the fixture installs. The expected rule is
 * that one bad value costs that value alone and is reported with its path, whereas a text that is
 * no JSON object is rejected as a whole.
 */
#include "game/data/game_data_json.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/log.h"

namespace game {
namespace {

ItemData Item(const std::string& name, std::int32_t count) {
    ItemData data;
    data.ItemName = name;
    data.Count = count;
    return data;
}

// One entry in every list and a non-default value in every field.
GameData PopulatedRecord() {
    GameData data;
    data.Bag.Items = {Item("Wood", 3), Item("Stone", 0)};
    data.UpgradableValues = {{"BagCapacity", 2}};
    WorldData& world = data.WorldData;
    // Mission index 4 with a completed count of 1; the two differ so that swapped fields would
    // show.
    world.Mission = {4, 1};
    world.BuildingConstructionList = {{"Hall", {Item("Plank", 5)}, BuildingState::Ready}};
    world.TileConstructionList = {{"Island1/Tile3", {Item("Wood", 2)}}};
    world.CompletedBuildingList = {"Hut"};
    world.CompletedTileList = {"Island1/Tile1"};
    world.WorkerList = {{Item("Wood", 1), "Hut"}};
    world.StorageList = {{Item("Stone", 9), "Store"}};
    // The tick count is odd and far above 2 to the power of 53. A double near this size moves in
    // steps of 128, so a detour through floating point would change the last digits.
    world.Factories = {{"Mill", 2, 3, 638700000000000123}};
    world.ItemGenerators = {{"Well", 6, 638700000000000456}};
    world.PermanentItems = {{7, "Gem", 2, {1.5f, 0.0f, -2.25f}}};
    world.CharacterPosition = {0.5f, 1.0f, -3.0f};
    world.CurrentIslandIndex = 1;
    return data;
}

// Compares floats by their bits, because == treats -0.0f and 0.0f as equal and would hide a lost
// sign.
std::uint32_t Bits(float value) { return std::bit_cast<std::uint32_t>(value); }

// Collects the warnings logged during a test. The list is not cleared between reads, so a test
// that reads several texts has to check the count at the right moment.
class GameDataJsonTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The sink captures this fixture, so TearDown has to remove it before the object goes
        // away.
        sinkId = engine::Log::AddSink([this](engine::LogLevel level, std::string_view line) {
            if (level == engine::LogLevel::Warning) {
                warnings.emplace_back(line);
            }
        });
    }
    void TearDown() override { engine::Log::RemoveSink(sinkId); }

    // Reads text that must hold a record.
    GameData Read(const std::string& text) {
        GameDataReadResult result = GameDataFromJson(text);
        // A failed expectation does not stop the test; the data is returned whatever the kind.
        EXPECT_EQ(result.Kind, SavedTextKind::Record) << text;
        return result.Data;
    }

    std::vector<std::string> warnings;

private:
    int sinkId = 0;
};

// Compares the complete text, so renaming a key, moving a field or changing a number format fails
// here. Spelling counts as well: permanent items use lower-case "id" and "count", while other
// entries use "Count". The building state Ready is stored as the number 2.
TEST_F(GameDataJsonTest, WritesEveryKeyInFieldOrder) {
    const std::string expected =
        R"({"Bag":{"Items":[{"ItemName":"Wood","Count":3},{"ItemName":"Stone","Count":0}]},)"
        R"("UpgradableValues":[{"ValueName":"BagCapacity","Level":2}],)"
        R"("WorldData":{"Mission":{"MissionIndex":4,"CompletedCount":1},)"
        R"("BuildingConstructionList":[{"Key":"Hall","CollectedItems":[{"ItemName":"Plank","Count":5}],"State":2}],)"
        R"("TileConstructionList":[{"Key":"Island1/Tile3","CollectedItems":[{"ItemName":"Wood","Count":2}]}],)"
        R"("CompletedBuildingList":["Hut"],"CompletedTileList":["Island1/Tile1"],)"
        R"("WorkerList":[{"ItemData":{"ItemName":"Wood","Count":1},"BuildKey":"Hut"}],)"
        R"("StorageList":[{"ItemData":{"ItemName":"Stone","Count":9},"BuildKey":"Store"}],)"
        R"("Factories":[{"BuildKey":"Mill","InItemCount":2,"OutItemCount":3,"LastProductionTime":638700000000000123}],)"
        R"("ItemGenerators":[{"BuildKey":"Well","Count":6,"LastProductionTime":638700000000000456}],)"
        R"("PermanentItems":[{"id":7,"ItemName":"Gem","count":2,"Position":{"x":1.5,"y":0.0,"z":-2.25}}],)"
        R"("CharacterPosition":{"x":0.5,"y":1.0,"z":-3.0},"CurrentIslandIndex":1}})";

    EXPECT_EQ(ToJson(PopulatedRecord()), expected);
}

// Empty lists are written as [] and zeroes are written out, so a new record has the same keys at
// its upper levels as a full one. Float zeroes keep their decimal point, as 0.0, unlike integer
// ones.
TEST_F(GameDataJsonTest, NewRecordWritesEmptyListsAndZeroes) {
    const std::string expected =
        R"({"Bag":{"Items":[]},"UpgradableValues":[],"WorldData":{"Mission":{"MissionIndex":0,"CompletedCount":0},)"
        R"("BuildingConstructionList":[],"TileConstructionList":[],"CompletedBuildingList":[],"CompletedTileList":[],)"
        R"("WorkerList":[],"StorageList":[],"Factories":[],"ItemGenerators":[],"PermanentItems":[],)"
        R"("CharacterPosition":{"x":0.0,"y":0.0,"z":0.0},"CurrentIslandIndex":0}})";

    EXPECT_EQ(ToJson(GameData{}), expected);
}

TEST_F(GameDataJsonTest, PopulatedRecordReadsBackUnchanged) {
    const std::string text = ToJson(PopulatedRecord());

    const GameData read = Read(text);

    // Comparing the text again covers the written fields in one go; the checks below pick out
    // single cases.
    EXPECT_EQ(ToJson(read), text);
    ASSERT_EQ(read.Bag.Items.size(), 2u);
    EXPECT_EQ(read.Bag.Items[1].ItemName, "Stone");
    EXPECT_EQ(read.Bag.Items[1].Count, 0) << "entries at zero are kept";
    // The pointer to the item's definition is not part of the text, so it is null after a read.
    EXPECT_EQ(read.Bag.Items[0].Item, nullptr);
    EXPECT_EQ(read.WorldData.BuildingConstructionList.at(0).State, BuildingState::Ready);
    EXPECT_TRUE(warnings.empty());
}

// Tries both ends of the 64-bit range besides an ordinary tick count, in the two lists that hold
// ticks.
TEST_F(GameDataJsonTest, ProductionTicksSurviveExactly) {
    for (const std::int64_t ticks : {std::int64_t{638700000000000123}, std::numeric_limits<std::int64_t>::max(),
                                     std::numeric_limits<std::int64_t>::min(), std::int64_t{0}}) {
        SCOPED_TRACE(ticks);
        GameData data;
        data.WorldData.Factories = {{"Mill", 0, 0, ticks}};
        data.WorldData.ItemGenerators = {{"Well", 0, ticks}};

        const std::string text = ToJson(data);
        const GameData read = Read(text);

        // Looking for the plain decimal digits rules out an exponent or a quoted substitute of
        // another form in the text.
        EXPECT_NE(text.find(std::to_string(ticks)), std::string::npos) << text;
        EXPECT_EQ(read.WorldData.Factories.at(0).LastProductionTime, ticks);
        EXPECT_EQ(read.WorldData.ItemGenerators.at(0).LastProductionTime, ticks);
    }
}

// Covers a fraction without an exact binary form, a negative zero, the largest magnitudes and the
// smallest denormal, each of which a writer with too few digits or a reader that flushes small
// values could alter.
TEST_F(GameDataJsonTest, FloatsReadBackBitIdentical) {
    for (const float value : {0.1f, 1e-7f, 123456.789f, -0.0f, std::numeric_limits<float>::max(),
                              std::numeric_limits<float>::lowest(), std::numeric_limits<float>::denorm_min()}) {
        SCOPED_TRACE(value);
        GameData data;
        // Negating the value gives the opposite sign a turn as well, so -0.0f also tests 0.0f.
        data.WorldData.CharacterPosition = {value, -value, 1.0f / 3.0f};
        data.WorldData.PermanentItems = {{1, "Gem", 1, {value, value, value}}};

        const GameData read = Read(ToJson(data));

        const glm::vec3 position = read.WorldData.CharacterPosition;
        EXPECT_EQ(Bits(position.x), Bits(value));
        EXPECT_EQ(Bits(position.y), Bits(-value));
        EXPECT_EQ(Bits(position.z), Bits(1.0f / 3.0f));
        EXPECT_EQ(Bits(read.WorldData.PermanentItems.at(0).Position.z), Bits(value));
    }
}

// JSON has no notation for NaN. Writing null keeps the text parseable, and the reader then treats
// it as a wrong type: the field becomes 0 and one warning names its path.
TEST_F(GameDataJsonTest, NonFiniteFloatIsWrittenAsNullAndReadAsZero) {
    GameData data;
    data.WorldData.CharacterPosition.y = std::numeric_limits<float>::quiet_NaN();

    const GameData read = Read(ToJson(data));

    EXPECT_EQ(read.WorldData.CharacterPosition.y, 0.0f);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("GameData.WorldData.CharacterPosition.y"), std::string::npos) << warnings[0];
}

// A missing key is normal and stays silent, in contrast to a key with a wrong value. That holds at
// each depth tried here: a missing list, a missing half of Mission and a missing field inside a
// list entry.
TEST_F(GameDataJsonTest, AbsentKeysKeepDefaultsAndAbsentListsReadEmpty) {
    const GameData read = Read(R"({"Bag":{},"WorldData":{"Mission":{"MissionIndex":2},"Factories":[{"BuildKey":"Mill"}]}})");

    EXPECT_TRUE(read.Bag.Items.empty());
    EXPECT_TRUE(read.UpgradableValues.empty());
    EXPECT_EQ(read.WorldData.Mission.MissionIndex, 2);
    EXPECT_EQ(read.WorldData.Mission.CompletedCount, 0);
    EXPECT_TRUE(read.WorldData.PermanentItems.empty());
    EXPECT_EQ(read.WorldData.CharacterPosition, glm::vec3(0.0f));
    ASSERT_EQ(read.WorldData.Factories.size(), 1u);
    EXPECT_EQ(read.WorldData.Factories[0].LastProductionTime, 0);
    EXPECT_TRUE(warnings.empty());
}

TEST_F(GameDataJsonTest, UnknownKeysAreIgnored) {
    // The unknown "Colour" holds an object and stands between two known keys, so Count is read
    // correctly only if the nested value is skipped whole.
    const GameData read = Read(
        R"({"Version":3,"Bag":{"Items":[{"ItemName":"Wood","Colour":{"r":1},"Count":3}]},"WorldData":{"Weather":[1,2]}})");

    ASSERT_EQ(read.Bag.Items.size(), 1u);
    EXPECT_EQ(read.Bag.Items[0].ItemName, "Wood");
    EXPECT_EQ(read.Bag.Items[0].Count, 3);
    EXPECT_TRUE(warnings.empty());
}

// One damaged text, its counterpart without the damage, and the path that the warning must name.
struct WrongTypeCase {
    std::string Text;
    // The same text with the bad value (or the bad list entry) left out.
    std::string Clean;
    // Indexes in the path count the entries of the damaged text, including those that are dropped.
    std::string Path;
};

class GameDataJsonWrongTypeTest : public GameDataJsonTest, public ::testing::WithParamInterface<WrongTypeCase> {};

// Reads the clean text first and insists on silence, so the single warning counted later must come
// from the damaged one. Both results are then compared as JSON, which makes the bad value
// equivalent to a missing one.
TEST_P(GameDataJsonWrongTypeTest, ReadsAsIfAbsentAndWarnsWithPath) {
    const WrongTypeCase& testCase = GetParam();

    const GameData clean = Read(testCase.Clean);
    ASSERT_TRUE(warnings.empty()) << warnings.front();
    const GameData read = Read(testCase.Text);

    EXPECT_EQ(ToJson(read), ToJson(clean));
    ASSERT_EQ(warnings.size(), 1u);
    // Adding " is not" straight after the path makes sure that the path ends there and does not go
    // on to a deeper field.
    EXPECT_NE(warnings[0].find(testCase.Path + " is not"), std::string::npos) << warnings[0];
    // The read says it left something out, so that the caller can keep the text.
    EXPECT_TRUE(GameDataFromJson(testCase.Text).Repaired);
    EXPECT_FALSE(GameDataFromJson(testCase.Clean).Repaired);
}

// Several numbers sit just outside their type: 2147483648 and -2147483649 miss the 32-bit range by
// one, and 9223372036854775808 misses the 64-bit range by one. 1e39 exceeds the largest float,
// about 3.4e38. A count of 3.0 is refused although its value is whole. A bad entry in a list is
// dropped and the later ones move up, so "a", 7, "b" reads as "a", "b", while a bad field inside
// an entry leaves the entry in place.
INSTANTIATE_TEST_SUITE_P(
    Values, GameDataJsonWrongTypeTest,
    ::testing::Values(
        WrongTypeCase{R"({"WorldData":{"Factories":[{},{},{"BuildKey":"Mill","LastProductionTime":"soon"}]}})",
                      R"({"WorldData":{"Factories":[{},{},{"BuildKey":"Mill"}]}})",
                      "GameData.WorldData.Factories[2].LastProductionTime"},
        WrongTypeCase{R"({"Bag":{"Items":[{"ItemName":"Wood","Count":3.0}]}})",
                      R"({"Bag":{"Items":[{"ItemName":"Wood"}]}})", "GameData.Bag.Items[0].Count"},
        WrongTypeCase{R"({"Bag":{"Items":[{"ItemName":"Wood","Count":2147483648}]}})",
                      R"({"Bag":{"Items":[{"ItemName":"Wood"}]}})", "GameData.Bag.Items[0].Count"},
        WrongTypeCase{R"({"Bag":{"Items":[{"ItemName":null,"Count":1}]}})", R"({"Bag":{"Items":[{"Count":1}]}})",
                      "GameData.Bag.Items[0].ItemName"},
        WrongTypeCase{R"({"UpgradableValues":[{"ValueName":"Speed","Level":true}]})",
                      R"({"UpgradableValues":[{"ValueName":"Speed"}]})", "GameData.UpgradableValues[0].Level"},
        WrongTypeCase{R"({"WorldData":{"CurrentIslandIndex":-2147483649}})", R"({})",
                      "GameData.WorldData.CurrentIslandIndex"},
        WrongTypeCase{R"({"WorldData":{"ItemGenerators":[{"LastProductionTime":9223372036854775808}]}})",
                      R"({"WorldData":{"ItemGenerators":[{}]}})", "GameData.WorldData.ItemGenerators[0].LastProductionTime"},
        WrongTypeCase{R"({"WorldData":{"CharacterPosition":{"x":1e39,"y":2}}})",
                      R"({"WorldData":{"CharacterPosition":{"y":2}}})", "GameData.WorldData.CharacterPosition.x"},
        WrongTypeCase{R"({"WorldData":{"PermanentItems":[{"id":1,"Position":[1,2,3]}]}})",
                      R"({"WorldData":{"PermanentItems":[{"id":1}]}})", "GameData.WorldData.PermanentItems[0].Position"},
        WrongTypeCase{R"({"WorldData":{"BuildingConstructionList":[{"Key":"Hall","State":4}]}})",
                      R"({"WorldData":{"BuildingConstructionList":[{"Key":"Hall"}]}})",
                      "GameData.WorldData.BuildingConstructionList[0].State"},
        WrongTypeCase{R"({"WorldData":"none","UpgradableValues":[{"Level":1}]})", R"({"UpgradableValues":[{"Level":1}]})",
                      "GameData.WorldData"},
        WrongTypeCase{R"({"Bag":{"Items":{"ItemName":"Wood"}}})", R"({})", "GameData.Bag.Items"},
        WrongTypeCase{R"({"WorldData":{"CompletedTileList":["a",7,"b"]}})",
                      R"({"WorldData":{"CompletedTileList":["a","b"]}})", "GameData.WorldData.CompletedTileList[1]"},
        WrongTypeCase{R"({"Bag":{"Items":[{"ItemName":"Wood"},"Stone",{"ItemName":"Gem"}]}})",
                      R"({"Bag":{"Items":[{"ItemName":"Wood"},{"ItemName":"Gem"}]}})", "GameData.Bag.Items[1]"}));

// A text and the kind that the reader must assign to it.
struct KindCase {
    std::string Text;
    SavedTextKind Kind;
};

class GameDataJsonKindTest : public GameDataJsonTest, public ::testing::WithParamInterface<KindCase> {};

// Separates having no save from having one that cannot be used, since the two call for different
// reactions from the caller.
TEST_P(GameDataJsonKindTest, TellsEmptyInvalidAndRecordApart) {
    const KindCase& testCase = GetParam();

    const GameDataReadResult result = GameDataFromJson(testCase.Text);

    EXPECT_EQ(result.Kind, testCase.Kind);
    // Only a text that is there but unusable is worth a warning.
    EXPECT_EQ(warnings.size(), testCase.Kind == SavedTextKind::Invalid ? 1u : 0u);
}

// Blanks alone count as invalid, yet blanks around an object do no harm. Valid JSON is not enough:
// an array, null or a string at the top level is refused, and so is an object followed by other
// text. An object without keys is already a record.
INSTANTIATE_TEST_SUITE_P(Texts, GameDataJsonKindTest,
                         ::testing::Values(KindCase{"", SavedTextKind::Empty}, KindCase{"{", SavedTextKind::Invalid},
                                           KindCase{"   ", SavedTextKind::Invalid},
                                           KindCase{"saved game", SavedTextKind::Invalid},
                                           KindCase{R"({"Bag":{}} trailing)", SavedTextKind::Invalid},
                                           KindCase{"[]", SavedTextKind::Invalid},
                                           KindCase{"null", SavedTextKind::Invalid},
                                           KindCase{"\"{}\"", SavedTextKind::Invalid},
                                           KindCase{"{}", SavedTextKind::Record},
                                           KindCase{" {\"Bag\":{}}\n", SavedTextKind::Record}));

TEST_F(GameDataJsonTest, InvalidUtf8IsReplacedRatherThanLosingTheSave) {
    GameData data = PopulatedRecord();
    // The byte 0xFF cannot occur in UTF-8, so the string has no direct JSON form.
    data.WorldData.CompletedTileList.push_back("Island1/\xff");

    const GameData read = Read(ToJson(data));

    ASSERT_EQ(warnings.size(), 1u);
    // The bad byte comes back as U+FFFD, which is EF BF BD in UTF-8, and the text before it is
    // unchanged.
    EXPECT_EQ(read.WorldData.CompletedTileList.back(), "Island1/\xEF\xBF\xBD");
    EXPECT_EQ(read.WorldData.Factories.at(0).LastProductionTime, 638700000000000123);
}

} // namespace
} // namespace game
