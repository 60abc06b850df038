/*
 * Drives a BagController over a saved record and checks the amounts it returns, the space units in
 * use, the events it raises and the record itself. CreateBag hands a GameData to the owner and
 * adds the bag from a callback; tests then read either the bag or the record's Bag.Items, which
 * the bag edits in place. RecordItemEvents needs an existing bag, and the journal holds just what
 * happens after that call.
 */
#include "game/items/bag_controller.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/game_record_scene.h"
#include "support/test_support.h"
#include "game/progression/bag_capacity.h"

namespace {

using game::BagController;
using game::GameData;
using game::ItemData;

// A saved entry as read from text: a name and a count, no definition yet.
ItemData Saved(std::string name, int count) {
    ItemData entry;
    entry.ItemName = std::move(name);
    entry.Count = count;
    return entry;
}

GameData WithBag(std::vector<ItemData> items) {
    GameData record;
    record.Bag.Items = std::move(items);
    return record;
}

class BagControllerTest : public testing::Test {
protected:
    // The callback has to run inside CreateOwner, since that is where `bag` is set before it is
    // dereferenced below.
    BagController& CreateBag(GameData record = {}) {
        world.CreateOwner(std::move(record), [this] { bag = &AddBag(); });
        return *bag;
    }

    // Leaves `bag` unset, so that tests can also call it directly to have a bag with no owner, or
    // one added ahead of its owner.
    BagController& AddBag() {
        auto& added = world.scene.CreateGameObject("Bag").AddComponent<BagController>();
        added.itemList = &items;
        added.capacity = &capacity;
        return added;
    }

    // Journals both item events as "<event>:<name>:<count>".
    void RecordItemEvents() {
        // Both listeners keep their own copy of this lambda, which captures just `this`, so they
        // go on working after the function returns.
        auto note = [this](const char* event, const ItemData& entry) {
            journal.push_back(std::string(event) + ":" + entry.ItemName + ":" + std::to_string(entry.Count));
        };
        bag->OnAddNewItem.AddListener([note](ItemData& entry) { note("new", entry); });
        bag->OnChangedItemData.AddListener([note](ItemData& entry) { note("changed", entry); });
    }

    game::ItemType wood{.ItemName = "Wood", .BagSpace = 1};
    game::ItemType stone{.ItemName = "Stone", .BagSpace = 2};
    game::ItemType coin{.ItemName = "Coin", .BagSpace = 0};
    game::ItemList items{{&wood, &stone, &coin}};
    // Levels 0, 1 and 2 give capacities of 10, 12.9 and 20; the fraction is there for the
    // truncation test.
    game::LevelRequirementList levels{"Bag Levels", {{10.0f, &wood, 5}, {12.9f, &wood, 5}, {20.0f, nullptr, 0}}};
    game::BagCapacity capacity{"Bag Capacity", "", &levels};
    // Declared after the catalogue and the capacity and so destroyed before them, because the bag
    // in its scene is given their addresses.
    items_test::GameRecordScene world;
    BagController* bag = nullptr;
    std::vector<std::string> journal;
};

// `expectedAdded` is the return value for a request of five. `expectedUnits` is the space in use
// afterwards: each count times its BagSpace, summed.
struct LimitCase {
    const char* name;
    std::vector<ItemData> saved;
    const char* added;
    int expectedAdded;
    int expectedUnits;
};

class BagLimitTest : public BagControllerTest, public testing::WithParamInterface<LimitCase> {};

TEST_P(BagLimitTest, AddsAsManyItemsAsThereAreFreeUnits) {
    const LimitCase& c = GetParam();
    CreateBag(WithBag(c.saved));

    // For Space1, 4 Coin take 0 units, 3 Stone take 6 and 1 Wood takes 1, so 7 of 10 are used; 3
    // of the 5 Wood go in and the total is 10. For Overfull, 6 Stone already take 12, so nothing
    // is added.
    EXPECT_EQ(bag->IncreaseItem(c.added, 5), c.expectedAdded);
    EXPECT_EQ(bag->GetCount(), c.expectedUnits);
}

// Capacity 10 throughout. The limit compares the item count with the free units, so 3 free units
// admit 3 items of space 2, leaving 13 units in use.
INSTANTIATE_TEST_SUITE_P(Capacity10, BagLimitTest,
                         testing::Values(
                             LimitCase{"Space1", {Saved("Coin", 4), Saved("Stone", 3), Saved("Wood", 1)}, "Wood", 3, 10},
                             LimitCase{"Space2", {Saved("Wood", 7)}, "Stone", 3, 13},
                             LimitCase{"Space0IntoFullBag", {Saved("Wood", 10)}, "Coin", 5, 10},
                             LimitCase{"Overfull", {Saved("Stone", 6)}, "Wood", 0, 12}),
                         [](const testing::TestParamInfo<LimitCase>& info) { return std::string(info.param.name); });

TEST_F(BagControllerTest, FullBagAddsNothingAndStaysQuiet) {
    CreateBag(WithBag({Saved("Wood", 7)}));
    RecordItemEvents();

    // Seven units are used, so three of the five fit. The second call finds no room and must not
    // raise an event, which leaves a single journal line.
    EXPECT_EQ(bag->IncreaseItem("Wood", 5), 3);
    EXPECT_EQ(bag->IncreaseItem("Wood", 5), 0);

    EXPECT_EQ(journal, (std::vector<std::string>{"changed:Wood:10"}));
    EXPECT_EQ(bag->RemainingCapacity(), 0);
}

TEST_F(BagControllerTest, FirstIncreaseAnnouncesTheNewEntryBeforeTheChange) {
    CreateBag();
    RecordItemEvents();

    EXPECT_EQ(bag->IncreaseItem("Stone", 2), 2);
    EXPECT_EQ(bag->IncreaseItem("Stone", 1), 1);

    // A new entry is announced while its count is still 0, before the amount goes in. The third
    // line shows that a later increase reuses the entry instead of announcing it again.
    EXPECT_EQ(journal, (std::vector<std::string>{"new:Stone:0", "changed:Stone:2", "changed:Stone:3"}));
    ASSERT_EQ(world.owner->Data()->Bag.Items.size(), 1u);
    EXPECT_EQ(world.owner->Data()->Bag.Items[0].Item, &stone);
}

TEST_F(BagControllerTest, ChangesAreMadeInTheSavedRecord) {
    CreateBag(WithBag({Saved("Wood", 2)}));
    bag->IncreaseItem("Coin", 4);
    bag->DecreaseItem("Wood", 1);

    // Coin was not in the record, so its increase appended an entry behind Wood, whose position is
    // unchanged.
    const std::vector<ItemData>& saved = world.owner->Data()->Bag.Items;
    ASSERT_EQ(saved.size(), 2u);
    EXPECT_EQ(saved[0].Count, 1);
    EXPECT_EQ(saved[1].ItemName, "Coin");
    EXPECT_EQ(saved[1].Count, 4);
}

TEST_F(BagControllerTest, DecreaseRemovesAtMostWhatIsHeld) {
    CreateBag(WithBag({Saved("Stone", 3)}));
    RecordItemEvents();

    // A request for five takes the three that are held. Asking an empty entry, or asking for a
    // negative amount, returns 0 and raises no event.
    EXPECT_EQ(bag->DecreaseItem("Stone", 5), 3);
    EXPECT_EQ(bag->DecreaseItem("Stone", 1), 0);
    EXPECT_EQ(bag->DecreaseItem("Stone", -4), 0);

    EXPECT_EQ(journal, (std::vector<std::string>{"changed:Stone:0"}));
    EXPECT_EQ(bag->GetCount(), 0);
}

TEST_F(BagControllerTest, EmptiedEntriesStayInTheBag) {
    CreateBag(WithBag({Saved("Wood", 2), Saved("Stone", 1)}));

    // HasItem tells that an entry exists, not that its count is above zero.
    bag->DecreaseItem("Wood", 2);
    EXPECT_TRUE(bag->HasItem("Wood"));

    RecordItemEvents();
    bag->Clear();
    EXPECT_TRUE(bag->HasItem("Stone"));
    EXPECT_EQ(bag->GetItemCount("Stone"), 0);
    EXPECT_EQ(bag->GetCount(), 0);
    // Recording began after the decrease, so both lines come from Clear, which reports Wood even
    // though it was already at 0.
    EXPECT_EQ(journal, (std::vector<std::string>{"changed:Wood:0", "changed:Stone:0"}));
    EXPECT_EQ(world.owner->Data()->Bag.Items.size(), 2u);
}

TEST_F(BagControllerTest, NamesOutsideTheCatalogueAddNothing) {
    CreateBag();
    RecordItemEvents();

    EXPECT_EQ(bag->IncreaseItem("Gold", 3), 0);
    // Names are matched with their case, so "wood" does not find "Wood".
    EXPECT_EQ(bag->IncreaseItem("wood", 3), 0);
    EXPECT_EQ(bag->DecreaseItem("Gold", 3), 0);
    EXPECT_EQ(bag->ForceGetItemData("Gold"), nullptr);
    EXPECT_FALSE(bag->HasItem("Gold"));
    EXPECT_EQ(bag->GetItemCount("Gold"), 0);

    EXPECT_TRUE(journal.empty());
    EXPECT_TRUE(world.owner->Data()->Bag.Items.empty());
}

TEST_F(BagControllerTest, LoadResolvesEntriesAndKeepsOnesThatLeftTheCatalogue) {
    test_support::LogCapture log;
    CreateBag(WithBag({Saved("Ruby", 4), Saved("Stone", 3), Saved("Wood", 1)}));

    // Saved entries carry only a name and a count; loading fills in Item from the catalogue. Ruby
    // has no match there, so its Item stays null and a warning names it. The 7 units below are 3
    // Stone at 2 plus 1 Wood.
    EXPECT_EQ(bag->GetItemData("Stone")->Item, &stone);
    EXPECT_EQ(bag->GetItemData(wood)->Item, &wood);
    EXPECT_EQ(bag->GetItemData("Ruby")->Item, nullptr);
    EXPECT_TRUE(log.Has(engine::LogLevel::Warning, {"Ruby"}));
    // The lost kind takes no space, keeps its count and can still be taken out, but not added to.
    EXPECT_EQ(bag->GetCount(), 7);
    EXPECT_EQ(bag->GetItemCount("Ruby"), 4);
    EXPECT_EQ(bag->IncreaseItem("Ruby", 1), 0);
    EXPECT_EQ(bag->DecreaseItem("Ruby", 3), 3);
    EXPECT_EQ(bag->GetCount(), 7);
}

TEST_F(BagControllerTest, EveryLoadRetakesTheRecord) {
    CreateBag(WithBag({Saved("Wood", 1)}));

    // Nothing is stored, so the load keeps the record it was given.
    world.owner->SetData(WithBag({Saved("Stone", 4)}));
    // The new entries are resolved again on this load, and 4 Stone at 2 units make 8.
    world.owner->Load();

    EXPECT_FALSE(bag->HasItem("Wood"));
    EXPECT_EQ(bag->GetItemData("Stone")->Item, &stone);
    EXPECT_EQ(bag->GetCount(), 8);
}

TEST_F(BagControllerTest, BagCreatedBeforeTheOwnerTakesTheLoadedRecord) {
    // The bag is added ahead of the owner within one batch, and it must still end up with the
    // record: 2 Stone at 2 units each.
    world.runtime.Scenes().BeginBatch();
    bag = &AddBag();
    world.CreateOwner(WithBag({Saved("Stone", 2)}));
    world.runtime.Scenes().EndBatch();

    EXPECT_EQ(bag->GetCount(), 4);
    EXPECT_EQ(BagController::Instance(), bag);
}

TEST_F(BagControllerTest, WithoutARecordTheBagIsEmptyAndTakesNothing) {
    test_support::LogCapture log;
    // No owner exists, so there is no record to change. The capacity comes from a separate value,
    // which is why 10 units remain free although nothing can be added.
    bag = &AddBag();

    EXPECT_EQ(bag->IncreaseItem("Wood", 2), 0);
    EXPECT_EQ(bag->ForceGetItemData("Wood"), nullptr);
    EXPECT_EQ(bag->DecreaseItem("Wood", 1), 0);
    bag->Clear();
    EXPECT_FALSE(bag->HasItem("Wood"));
    EXPECT_EQ(bag->GetCount(), 0);
    EXPECT_EQ(bag->RemainingCapacity(), 10);
    EXPECT_TRUE(log.Has(engine::LogLevel::Warning, {"not added"}));
}

TEST_F(BagControllerTest, CapacityIsTheTruncatedValue) {
    CreateBag(WithBag({Saved("Wood", 3)}));
    capacity.SetLevel(1);

    // 12.9 is cut to 12, and the 3 Wood leave 9 free.
    EXPECT_EQ(bag->GetCapacity(), 12);
    EXPECT_EQ(bag->RemainingCapacity(), 9);
}

TEST_F(BagControllerTest, CapacityChangesAreAnnouncedWhileEnabled) {
    CreateBag();
    std::vector<int> announced;
    bag->OnChangedBagCapacity.AddListener([&](int value) { announced.push_back(value); });

    // Level 2 is set once while the bag is disabled and once after it is enabled again, yet 20
    // must be announced a single time.
    capacity.SetLevel(1);
    bag->SetEnabled(false);
    capacity.SetLevel(2);
    bag->SetEnabled(true);
    capacity.SetLevel(2);

    EXPECT_EQ(announced, (std::vector<int>{12, 20}));
}

TEST_F(BagControllerTest, CountsSaturateInsteadOfOverflowing) {
    // 2,000,000,000 Stone at 2 units would need 4,000,000,000, beyond the 32-bit limit of
    // 2,147,483,647, so the count stops at that limit.
    CreateBag(WithBag({Saved("Stone", 2'000'000'000)}));
    EXPECT_EQ(bag->GetCount(), INT32_MAX);

    // Coin takes no space, so even this overfull bag accepts it. The next call returns 0 because
    // the entry's own count is at its maximum.
    EXPECT_EQ(bag->IncreaseItem("Coin", INT32_MAX), INT32_MAX);
    EXPECT_EQ(bag->IncreaseItem("Coin", 1), 0);
}

} // namespace
