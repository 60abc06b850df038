/*
 * Checks a bag that keeps one count in its worker's entry of the saved record. The fixture saves
 * two workers and points the bag at the second by build key; the tests change the count through
 * the bag and read it back from the record. The capacity is reported but does not limit additions,
 * and the item name passed in makes no difference.
 */
#include "game/items/worker_bag_controller.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/game_record_scene.h"
#include "support/test_support.h"
#include "game/progression/worker_bag_capacity.h"

namespace {

using game::WorkerBagController;

game::WorkerData Worker(std::string buildKey, const game::ItemType& item, int count) {
    return game::WorkerData{game::ItemData(item, count), std::move(buildKey)};
}

class WorkerBagControllerTest : public testing::Test {
protected:
    void SetUp() override {
        game::GameData record;
        // Hut A comes first with a different count, so a bag that took the first entry instead of
        // matching its key would fail.
        record.WorldData.WorkerList = {Worker("Hut A", wood, 1), Worker("Hut B", wood, 2)};
        world.CreateOwner(std::move(record), [this] {
            bag = &world.scene.CreateGameObject("Worker").AddComponent<WorkerBagController>();
            bag->bagCapacity = &capacity;
            bag->SetBuildKey("Hut B");
        });
        // Added last, so that changed records what the tests do and nothing from the set-up.
        bag->OnChangedItemDataEvent().AddListener([this](game::ItemData* item) { changed.push_back(item); });
    }

    // Index 1 is Hut B. The entry is looked up on each call, so the result stays right after the
    // list has moved in memory.
    [[nodiscard]] int SavedCount() { return world.owner->Data()->WorldData.WorkerList[1].ItemData.Count; }

    game::ItemType wood{.ItemName = "Wood"};
    // The first level's 3.7 is reported as 3, cut and not rounded.
    game::LevelRequirementList levels{"Worker Bag", {{3.7f, &wood, 5}, {6.0f, nullptr, 0}}};
    game::WorkerBagCapacity capacity{"Worker Bag", "", &levels, "Hut B"};
    items_test::GameRecordScene world;
    WorkerBagController* bag = nullptr;
    std::vector<game::ItemData*> changed;
};

TEST_F(WorkerBagControllerTest, CountsInItsWorkersRecordWithoutACapacityLimit) {
    EXPECT_EQ(bag->IncreaseItem("any name", 10), 10);

    EXPECT_EQ(SavedCount(), 12);
    EXPECT_EQ(bag->GetItemCount("Stone"), 12);
    EXPECT_EQ(bag->GetBagCount(), 12);
    EXPECT_EQ(bag->GetCapacity(), 3);
    // The entry started at 2, so adding 10 gives 12, and 3 - 12 = -9: the remaining capacity is
    // not held at zero.
    EXPECT_EQ(bag->GetRemainingCapacity(), -9);
    EXPECT_TRUE(bag->HasItem("Stone"));
}

TEST_F(WorkerBagControllerTest, DecreaseRemovesAtMostWhatIsHeld) {
    EXPECT_EQ(bag->DecreaseItem("Wood", 1), 1);
    // One of the two is left after the first call, so asking for 5 yields 1.
    EXPECT_EQ(bag->DecreaseItem("Wood", 5), 1);
    EXPECT_EQ(SavedCount(), 0);
    EXPECT_EQ(bag->GetRemainingCapacity(), 3);
}

TEST_F(WorkerBagControllerTest, ChangesAreAnnouncedWithoutAnItem) {
    bag->IncreaseItem("Wood", 1);
    bag->DecreaseItem("Wood", 2);

    // One announcement per call, whatever the amount, with null in place of an entry.
    EXPECT_EQ(changed, (std::vector<game::ItemData*>{nullptr, nullptr}));
}

TEST_F(WorkerBagControllerTest, FindsItsRecordAgainAfterTheListGrows) {
    // Growing the list by 64 makes the vector move its entries, so a pointer to the worker's entry
    // kept from before would dangle. The bag has to find it by key again.
    std::vector<game::WorkerData>& workers = world.owner->Data()->WorldData.WorkerList;
    for (int i = 0; i < 64; ++i) {
        workers.push_back(Worker("Hut " + std::to_string(i), wood, 0));
    }

    EXPECT_EQ(bag->IncreaseItem("Wood", 3), 3);
    EXPECT_EQ(SavedCount(), 5);
}

TEST_F(WorkerBagControllerTest, WithoutARecordItIsEmptyAndTakesNothing) {
    test_support::LogCapture log;
    bag->SetBuildKey("Hut Z");

    EXPECT_EQ(bag->IncreaseItem("Wood", 3), 0);
    EXPECT_EQ(bag->DecreaseItem("Wood", 1), 0);
    EXPECT_EQ(bag->GetItemCount("Wood"), 0);
    // The capacity does not depend on the record, so all 3 remain.
    EXPECT_EQ(bag->GetRemainingCapacity(), 3);
    // A call that changes nothing must not announce a change.
    EXPECT_TRUE(changed.empty());
    EXPECT_TRUE(log.Has(engine::LogLevel::Warning, {"Hut Z", "nothing added"}));
}

TEST_F(WorkerBagControllerTest, CapacityChangesAreAnnouncedWhileEnabled) {
    std::vector<int> announced;
    bag->OnCapacityChangedEvent().AddListener([&](int value) { announced.push_back(value); });

    capacity.SetLevel(1);
    bag->SetEnabled(false);
    capacity.SetLevel(0);

    EXPECT_EQ(announced, (std::vector<int>{6}));
}

} // namespace
