/*
 * Tests handing a storage's contents to a character in timed batches. Attach puts a bag and a
 * receiver on a character and enters it into the stack, and stepping frames then makes the stack
 * send. Each batch size is recorded as it takes off, so the tests can compare the batches with the
 * saved count, the bag and the shown text.
 */
#include "game/storage/storage_item_stack_controller.h"

#include <vector>

#include <gtest/gtest.h>

#include "storage_scene.h"

namespace {

using storage_test::Holding;
using storage_test::Record;

constexpr float Frame = world_test::Frame;

// A character standing at the storage's take-items point, as the taking ability attaches it.
class StorageItemStackControllerTest : public storage_test::StorageScene, public testing::Test {
protected:
    // The listener fills the bag when a batch starts, not when it lands, so the room left is
    // already right when the next batch is sized. It is added before Enter so that no batch is
    // missed.
    void Attach(int bagCapacity) {
        engine::GameObject& character = scene.CreateGameObject("Character");
        bag = &character.AddComponent<transfer_test::FakeBag>();
        bag->capacity = bagCapacity;
        auto& taking = character.AddComponent<game::ItemReceiver>();
        taking.OnItemReceiveStartEvent().AddListener(
            [this](game::ItemSender*, const game::ItemType& item, int count, engine::Component*) {
                batches.push_back(count);
                bag->IncreaseItem(item.ItemName, count);
            });
        stack->Enter(*bag, taking);
    }

    // Runs whole frames until the time is reached, so it can run over by less than one frame.
    void Seconds(float seconds) {
        for (float passed = 0.0f; passed < seconds; passed += Frame) {
            runtime.Step(Frame);
        }
    }

    transfer_test::FakeBag* bag = nullptr;
    std::vector<int> batches;
};

TEST_F(StorageItemStackControllerTest, TheStackIsTheStoragesCount) {
    Start(Record(true, {Holding(wood, 60)}));
    EXPECT_EQ(stack->GetItemType(), &wood);
    EXPECT_EQ(stack->GetItemCount(), 60);
    EXPECT_EQ(stack->Storage(), storage);
}

TEST_F(StorageItemStackControllerTest, TakesAtMostWhatTheStorageHolds) {
    Start(Record(true, {Holding(wood, 4)}));
    EXPECT_EQ(stack->DecreaseItem(10), 4);
    EXPECT_EQ(stack->GetItemCount(), 0);
    EXPECT_EQ(stack->DecreaseItem(1), 0);
}

TEST_F(StorageItemStackControllerTest, HandsOverInFifthsAndShowsWhatIsLeftAfterEachBatch) {
    Start(Record(true, {Holding(wood, 60)}));
    Attach(100);
    Seconds(0.11f);
    ASSERT_EQ(batches, (std::vector<int>{12}));
    EXPECT_EQ(Saved()->ItemData.Count, 48);
    // Refreshed by the stack at once, not at the flight's landing.
    EXPECT_EQ(Shown(), "48/50");

    Seconds(0.1f);
    // A fifth of 60 is 12, which leaves 48, and a fifth of 48 is 9.6, cut to 9.
    EXPECT_EQ(batches, (std::vector<int>{12, 9}));
    Seconds(10.0f);
    EXPECT_EQ(Saved()->ItemData.Count, 0);
    EXPECT_EQ(bag->GetItemCount("Wood"), 60);
    EXPECT_EQ(Shown(), "0/50");
}

TEST_F(StorageItemStackControllerTest, AFullBagTakesNothingMore) {
    Start(Record(true, {Holding(wood, 60)}));
    Attach(3);
    Seconds(2.0f);
    // The batches follow the room in the bag and not the 60 held, which would give 12 at first.
    // With room for 3, a fifth is below one, yet a whole unit still goes each time until the bag
    // is full.
    EXPECT_EQ(batches, (std::vector<int>{1, 1, 1}));
    EXPECT_EQ(Saved()->ItemData.Count, 57);
}

} // namespace
