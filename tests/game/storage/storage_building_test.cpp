/*
 * Checks how a storage building keeps its saved record, its shown text and its pile in step. Each
 * test starts a world from a record, then delivers, takes, upgrades or finishes the building. The
 * saved count changes when a delivery takes off, while the text and pile wait for the landing, so
 * several tests look both before and after stepping frames. The capacity is 50 until upgraded.
 */
#include "game/storage/storage_building.h"

#include <limits>

#include <gtest/gtest.h>

#include "storage_scene.h"

namespace {

using storage_test::Holding;
using storage_test::PileParts;
using storage_test::Record;

constexpr float Frame = world_test::Frame;
// Enough frames for a flight to land.
constexpr int LandingFrames = 30;

class StorageBuildingTest : public storage_test::StorageScene, public testing::Test {
protected:
    void Steps(int frames) {
        for (int i = 0; i < frames; ++i) {
            runtime.Step(Frame);
        }
    }
};

TEST_F(StorageBuildingTest, AFinishedStorageTakesItsSavedRecordAtStart) {
    Start(Record(true, {Holding(wood, 48)}));

    ASSERT_TRUE(storage->IsSetUp());
    EXPECT_EQ(storage->GetItemCount(), 48);
    EXPECT_EQ(storage->GetCapacity(), 50);
    EXPECT_EQ(storage->RemainingCapacity(), 2);
    EXPECT_EQ(Shown(), "48/50");
    EXPECT_EQ(icon.Sprite(), "wood-icon");
    // One part per unit: all five shown from five units on.
    EXPECT_EQ(pile->ActivePartCount(), PileParts);
    EXPECT_EQ(storage->PathfingObject(), path);
}

TEST_F(StorageBuildingTest, AnUnfinishedStorageHoldsNothingAndMakesNoRecordUntilItIsFinished) {
    Start(Record(false));
    // Read through the interface because these are the answers a worker gets when choosing where
    // to unload.
    const game::IWorkerStorage& asWorkersSeeIt = *storage;
    EXPECT_FALSE(storage->IsSetUp());
    EXPECT_FALSE(asWorkersSeeIt.IsCompleted()) << "workers do not unload into it yet";
    EXPECT_EQ(storage->GetItemCount(), 0);
    EXPECT_EQ(storage->DecreaseItem(5), 0);
    Deliver(3);
    // Reads the world's list directly, since the scene's own Saved() returns null before set-up
    // and could not tell a missing record from an unfinished building.
    EXPECT_TRUE(WorldScene::Saved().StorageList.empty());

    // Finishing creates the record with a count of 0, so the 3 units sent earlier are not credited
    // afterwards.
    building->CompletedConstruction();
    ASSERT_TRUE(storage->IsSetUp());
    EXPECT_TRUE(asWorkersSeeIt.IsCompleted());
    ASSERT_NE(Saved(), nullptr);
    EXPECT_EQ(Saved()->ItemData.ItemName, "Wood");
    EXPECT_EQ(Saved()->ItemData.Count, 0);
    EXPECT_EQ(Shown(), "0/50");
}

// One unit is held and two are sent: the record says 3 at once, the text stays at 1 until landing,
// and the room left is 50 - 3 = 47. Counting from the shown number would promise the same room
// twice.
TEST_F(StorageBuildingTest, DeliveriesAreBookedAtTakeOffAndShownOnLanding) {
    Start(Record(true, {Holding(wood, 1)}));
    Deliver(2);
    EXPECT_EQ(Saved()->ItemData.Count, 3);
    EXPECT_EQ(Shown(), "1/50");
    const game::IWorkerStorage& asWorkersSeeIt = *storage;
    EXPECT_EQ(asWorkersSeeIt.GetRemainingCapacity(), 47) << "the room a worker sees leaves out what is in the air";
    EXPECT_EQ(asWorkersSeeIt.GetItemReceiver(), storage->ItemReceiver());
    EXPECT_EQ(pile->ActivePartCount(), 1);

    Steps(LandingFrames);
    EXPECT_EQ(Shown(), "3/50");
    EXPECT_EQ(pile->ActivePartCount(), 3);
}

TEST_F(StorageBuildingTest, ItsCapacityIsRespected) {
    Start(Record(true, {Holding(wood, 48)}));
    // A worker carrying 10 is offered only the room left.
    EXPECT_EQ(storage->RemainingCapacity(), 2);
    // A sender that does not ask fills the storage and no further.
    Deliver(10);
    // Of the 10 units sent only 2 fit, 48 + 2 = 50.
    EXPECT_EQ(Saved()->ItemData.Count, 50);
    EXPECT_EQ(storage->RemainingCapacity(), 0);
    // Adding this count to the 50 held would overflow an int, so the limit has to be found from
    // the room left.
    Deliver(std::numeric_limits<int>::max());
    EXPECT_EQ(Saved()->ItemData.Count, 50);
    // Another kind is not stored at all.
    game::ItemType stone{.ItemName = "Stone"};
    delivery.SendItem(*receiver, stone, 1, nullptr);
    EXPECT_EQ(Saved()->ItemData.Count, 50);

    Steps(LandingFrames);
    EXPECT_EQ(Shown(), "50/50");
}

// No frames are stepped, so the text has to follow the upgrade itself and not a later update.
TEST_F(StorageBuildingTest, AnUpgradeShowsTheNewCapacityAtOnce) {
    Start(Record(true, {Holding(wood, 50)}));
    capacity.Upgrade();
    EXPECT_EQ(Shown(), "50/60");
    EXPECT_EQ(storage->RemainingCapacity(), 10);
}

TEST_F(StorageBuildingTest, TakingRemovesAtMostWhatIsHeld) {
    Start(Record(true, {Holding(wood, 4)}));
    EXPECT_EQ(storage->DecreaseItem(10), 4);
    EXPECT_EQ(Saved()->ItemData.Count, 0);
    EXPECT_EQ(storage->DecreaseItem(3), 0);
    // A negative amount must take nothing, and must not add to the count either.
    EXPECT_EQ(storage->DecreaseItem(-2), 0);
    EXPECT_EQ(Saved()->ItemData.Count, 0);
}

// One saved count with the values expected after loading, and the saved count expected after a
// delivery of 3.
struct SavedCount {
    const char* name;
    int saved;
    int count;
    int remaining;
    int afterDelivery;
};

class StorageSavedCountTest : public storage_test::StorageScene, public testing::TestWithParam<SavedCount> {};

// At 70 the surplus stays but the room is 0 and not -20, so a delivery adds nothing. At -5 the
// storage counts as empty, and the delivery gives 3 and not -2.
TEST_P(StorageSavedCountTest, AnOddSavedCountIsKeptButNeverOverfilled) {
    const SavedCount& test = GetParam();
    Start(Record(true, {Holding(wood, test.saved)}));
    EXPECT_EQ(storage->GetItemCount(), test.count);
    EXPECT_EQ(storage->RemainingCapacity(), test.remaining);
    Deliver(3);
    EXPECT_EQ(Saved()->ItemData.Count, test.afterDelivery);
}

INSTANTIATE_TEST_SUITE_P(HandEditedSaves, StorageSavedCountTest,
                         testing::Values(SavedCount{"BeyondTheCapacity", 70, 70, 0, 70},
                                         SavedCount{"BelowZero", -5, 0, 50, 3}),
                         [](const testing::TestParamInfo<SavedCount>& info) { return info.param.name; });

} // namespace
