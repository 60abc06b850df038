// The delivery crates of delivery_crates.json, read by the design data loader.

#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "content/design_data_loader.h"
#include "support/test_support.h"

namespace {

using testing::ElementsAre;

// Runs the whole loader on a temporary folder, so a crate's item names are resolved against a real
// items file.
class DeliveryCratesLoading : public testing::Test {
protected:
    content::DesignDataLoadResult Load(const std::string& crates) {
        // Wood and Stone are the only items defined, which is what makes "Gold" unknown in the
        // fault cases. The loader's other files are left out.
        test_support::WriteFile(folder / "items.json", R"({"Items": [{"ItemName": "Wood"}, {"ItemName": "Stone"}]})");
        test_support::WriteFile(folder / "delivery_crates.json", crates);
        return content::LoadDesignData(folder.Path());
    }

    test_support::TempFolder folder;
};

TEST_F(DeliveryCratesLoading, TheDefaultCrateWantsWoodAndStone) {
    // Reads the game's own content folder, not the temporary one of the fixture.
    const content::DesignDataLoadResult result = content::LoadDesignData(ISLEWRIGHT_CONTENT_DIR);
    ASSERT_TRUE(result.Succeeded()) << testing::PrintToString(result.Errors);
    ASSERT_EQ(result.Data->DeliveryCrates().size(), 1U);
    const content::DeliveryCrateDesign& crate = result.Data->DeliveryCrates()[0];
    // Flattened to "name count" text so that one comparison covers items, counts and order, and a
    // failure prints a readable list.
    std::vector<std::string> wanted;
    for (const game::ItemInfo& info : crate.RequiredItems) {
        wanted.push_back(info.Item->ItemName + " " + std::to_string(info.Count));
    }
    EXPECT_THAT(wanted, ElementsAre("Wood 10", "Stone 5"));
    EXPECT_FALSE(crate.Key.empty());
}

TEST_F(DeliveryCratesLoading, FieldsAreReadInOrder) {
    // The numbers differ from field to field, so two fields swapped by the loader would show.
    // Crate B leaves out the offsets and the yaw to show that they are optional.
    const content::DesignDataLoadResult result = Load(R"({"DeliveryCrates": [
        {"Key": "A", "TileQ": -1, "TileR": 2, "OffsetX": 0.5, "OffsetZ": -0.25, "Yaw": 90,
         "RequiredItems": [{"Item": "Stone", "Count": 3}, {"Item": "Wood", "Count": 1}]},
        {"Key": "B", "TileQ": 0, "TileR": 0, "RequiredItems": [{"Item": "Wood", "Count": 2}]}]})");
    ASSERT_TRUE(result.Succeeded()) << testing::PrintToString(result.Errors);
    const std::vector<content::DeliveryCrateDesign>& crates = result.Data->DeliveryCrates();
    ASSERT_EQ(crates.size(), 2U);
    EXPECT_EQ(crates[0].Key, "A");
    EXPECT_EQ(crates[0].Placement.tile, (content::HexCoord{-1, 2}));
    EXPECT_FLOAT_EQ(crates[0].Placement.offset.x, 0.5f);
    // The offset has two components on the ground, so OffsetZ ends up in y.
    EXPECT_FLOAT_EQ(crates[0].Placement.offset.y, -0.25f);
    EXPECT_FLOAT_EQ(crates[0].Placement.yaw, 90.0f);
    ASSERT_EQ(crates[0].RequiredItems.size(), 2U);
    // Compares pointers: the requirement must refer to the item in the loaded list, not to a copy
    // of it.
    EXPECT_EQ(crates[0].RequiredItems[0].Item, result.Data->GetItemList().GetItem("Stone"));
    EXPECT_EQ(crates[0].RequiredItems[0].Count, 3);
    // Crate B gives no Yaw, so this is the default.
    EXPECT_EQ(crates[1].Placement.yaw, 0.0f);
}

// One broken crates file and the single message it must cause.
struct CrateFault {
    const char* name;
    // The full text of delivery_crates.json.
    const char* crates;
    // Compared as a whole, so a change to the loader's wording has to be made here too.
    const char* error;
};

// Adds the table's cases to the fixture, so each case gets its own folder and the same two items.
class DeliveryCratesFault : public DeliveryCratesLoading, public testing::WithParamInterface<CrateFault> {};

TEST_P(DeliveryCratesFault, FailsNamingFileEntryAndField) {
    const content::DesignDataLoadResult result = Load(GetParam().crates);
    EXPECT_FALSE(result.Succeeded());
    // ElementsAre with one message also demands that a fault causes no follow-up errors.
    EXPECT_THAT(result.Errors, ElementsAre(GetParam().error));
}

// Each case breaks one rule in a file that is otherwise valid. Entries in RequiredItems are
// counted from 1 in the messages: in ItemTwice the second Wood is reported as item 2. An unknown
// item or a bad count names the item as well as the crate, while an empty list is reported for the
// crate's field alone. The function at the end turns the case name into part of the test name, so
// names must be unique and hold just letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Faults, DeliveryCratesFault,
    testing::Values(
        CrateFault{"UnknownItem",
                   R"({"DeliveryCrates": [{"Key": "A", "TileQ": 0, "TileR": 0,
                       "RequiredItems": [{"Item": "Gold", "Count": 1}]}]})",
                   R"(delivery_crates.json: delivery crate "A": field "RequiredItems": item 1: field "Item": )"
                   R"(no item named "Gold")"},
        CrateFault{"ItemTwice",
                   R"({"DeliveryCrates": [{"Key": "A", "TileQ": 0, "TileR": 0,
                       "RequiredItems": [{"Item": "Wood", "Count": 1}, {"Item": "Wood", "Count": 2}]}]})",
                   R"(delivery_crates.json: delivery crate "A": field "RequiredItems": item 2: field "Item": )"
                   R"(is listed already; an item may be wanted once)"},
        CrateFault{"CountNotAbove0",
                   R"({"DeliveryCrates": [{"Key": "A", "TileQ": 0, "TileR": 0,
                       "RequiredItems": [{"Item": "Wood", "Count": 0}]}]})",
                   R"(delivery_crates.json: delivery crate "A": field "RequiredItems": item 1: field "Count": )"
                   R"(must be above 0)"},
        CrateFault{"NoItems", R"({"DeliveryCrates": [{"Key": "A", "TileQ": 0, "TileR": 0, "RequiredItems": []}]})",
                   R"(delivery_crates.json: delivery crate "A": field "RequiredItems": needs at least one item)"},
        CrateFault{"MissingTile",
                   R"({"DeliveryCrates": [{"Key": "A", "TileQ": 0, "RequiredItems": [{"Item": "Wood", "Count": 1}]}]})",
                   R"(delivery_crates.json: delivery crate "A": field "TileR": missing)"},
        CrateFault{"RepeatedKey",
                   R"({"DeliveryCrates": [
                       {"Key": "A", "TileQ": 0, "TileR": 0, "RequiredItems": [{"Item": "Wood", "Count": 1}]},
                       {"Key": "A", "TileQ": 1, "TileR": 0, "RequiredItems": [{"Item": "Wood", "Count": 1}]}]})",
                   R"(delivery_crates.json: delivery crate "A": field "Key": repeats the name of an earlier )"
                   R"(delivery crate)"}),
    [](const testing::TestParamInfo<CrateFault>& info) { return std::string(info.param.name); });

} // namespace
