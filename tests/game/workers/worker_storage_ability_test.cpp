/*
 * Checks how a worker carrying items picks a storage, walks to it and empties its bag in timed
 * batches. StartCarrying builds the world with a test's storages, then fills the bag, which makes
 * the decision on layer 1 turn from work to unloading. The tests change the storages' public
 * fields to make them full, unfinished or of another kind, and follow the ability through its
 * Target, its state and the choice of the layer. FakeStorage books items at take-off, so its count
 * can be compared with the bag without waiting for flights to land.
 */
#include "game/workers/worker_storage_ability.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "worker_scene.h"

namespace {

using workers_test::FakeStorage;
using workers_test::Vector3;
using State = game::WorkerStorageAbility::State;

// The worker starts at (0, 0, -5) with a bag for 12.
class WorkerStorageAbilityTest : public workers_test::WorkerScene {
protected:
    // Storages made by `storagesAt` in the world's layout; the worker's bag is then filled to `carried`.
    template <typename Layout>
    workers_test::Worker StartCarrying(int carried, Layout storagesAt) {
        StartWorld(game::GameData{}, storagesAt);
        workers_test::Worker worker = HutWorker();
        // Filled only after the world has started, because the count goes into the saved record
        // that the worker is tied to by then.
        worker.Carry(carried);
        return worker;
    }

    // Frames from take-off to take-off of the flights into `storage`.
    void RecordTakeOffs(FakeStorage& storage) {
        storage.GetItemReceiver()->OnItemReceiveStartEvent().AddListener(
            [this](game::ItemSender*, const game::ItemType&, int, engine::Component*) {
                takeOffs.push_back(static_cast<int>(engine::Time::FrameCount()));
            });
    }

    // Frame numbers, one for each flight since RecordTakeOffs was called.
    std::vector<int> takeOffs;
};

TEST_F(WorkerStorageAbilityTest, TwelveItemsGoInBatchesOfAFifthOfWhatIsLeftEveryTenthOfASecond) {
    FakeStorage* storage = nullptr;
    workers_test::Worker worker =
        StartCarrying(12, [&] { storage = &AddStorage("Storage", Vector3(4.0f, 0.0f, 2.0f), 100); });
    // Listening starts before the walk, so the first flight is recorded as well.
    RecordTakeOffs(*storage);
    StepUntil([&] { return worker.unload.GetState() == State::SendItems; }, 600, "the walk to the storage");
    EXPECT_EQ(worker.unload.Target(), storage);
    EXPECT_LT(character_test::HorizontalDistance(worker.Position(), storage->GetTransform().Position()), 1.4f);

    StepUntil([&] { return worker.bag.GetBagCount() == 0; }, 120, "the bag emptied");
    // A fifth of the rest, rounded down but at least one: 12 gives 2, 10 gives 2, 8 gives 1, and
    // the last eight go singly.
    EXPECT_EQ(storage->flights, (std::vector<int>{2, 2, 1, 1, 1, 1, 1, 1, 1, 1}));
    EXPECT_EQ(storage->count, 12);
    EXPECT_EQ(Saved().WorkerList[0].ItemData.Count, 0);
    for (std::size_t i = 1; i < takeOffs.size(); ++i) {
        const int gap = takeOffs[i] - takeOffs[i - 1];
        // A tenth of a second is six frames at sixty a second; the seventh allows for a timer that
        // falls just short after six.
        EXPECT_TRUE(gap == 6 || gap == 7) << "flight " << i << " after " << gap << " frames";
    }
    // Empty: back to the decision, which sends the worker to work.
    StepUntil([&] { return worker.Choice() == &worker.work; }, 20, "the worker back at work");
}

TEST_F(WorkerStorageAbilityTest, AStorageThatFillsUpLeavesTheRestInTheBag) {
    FakeStorage* storage = nullptr;
    workers_test::Worker worker =
        StartCarrying(12, [&] { storage = &AddStorage("Storage", Vector3(4.0f, 0.0f, 2.0f), 3); });
    // The worker may have chosen work while its bag was still empty, and without this wait that
    // earlier choice could satisfy the next one.
    StepUntil([&] { return worker.Choice() == &worker.unload; }, 5, "the worker off to unload");
    StepUntil([&] { return worker.Choice() == &worker.work; }, 900, "the worker back at work");
    // The fifth is taken of what can still go, not of the whole bag: room for 3 gives single
    // items, while 12 / 5 would have started with 2.
    EXPECT_EQ(storage->flights, (std::vector<int>{1, 1, 1}));
    EXPECT_EQ(storage->count, 3);
    // 12 - 3 = 9 stay behind, which leaves room for 3 in a bag for 12, so work can be chosen
    // again.
    EXPECT_EQ(worker.bag.GetBagCount(), 9);
}

TEST_F(WorkerStorageAbilityTest, AFullStorageIsPassedOverForOneWithRoom) {
    FakeStorage* full = nullptr;
    FakeStorage* roomy = nullptr;
    workers_test::Worker worker = StartCarrying(12, [&] {
        // Three units from the worker, against nearly eleven for the roomy one, so distance alone
        // would choose this storage.
        full = &AddStorage("Full", Vector3(0.0f, 0.0f, -2.0f), 10);
        full->count = 10;
        roomy = &AddStorage("Roomy", Vector3(6.0f, 0.0f, 4.0f), 100);
    });
    StepUntil([&] { return worker.bag.GetBagCount() == 0; }, 900, "the bag emptied");
    EXPECT_TRUE(full->flights.empty());
    EXPECT_EQ(roomy->count, 12);
}

TEST_F(WorkerStorageAbilityTest, AStorageFilledBeforeTheWorkerArrivesSendsItToTheNextWithRoom) {
    FakeStorage* near = nullptr;
    FakeStorage* far = nullptr;
    workers_test::Worker worker = StartCarrying(12, [&] {
        near = &AddStorage("Near", Vector3(3.0f, 0.0f, -2.0f), 20);
        far = &AddStorage("Far", Vector3(-6.0f, 0.0f, 5.0f), 100);
    });
    // Long enough to choose a storage, too short to cover the four units to the near one.
    Steps(5);
    ASSERT_EQ(worker.unload.Target(), near);
    // Another worker fills it meanwhile.
    near->count = 20;
    // The target has to change on its own here: the bag is still full, and the test does nothing
    // but fill the near storage.
    StepUntil([&] { return worker.unload.Target() == far; }, 600, "the next storage chosen");
    StepUntil([&] { return worker.bag.GetBagCount() == 0; }, 900, "the bag emptied");
    EXPECT_TRUE(near->flights.empty());
    EXPECT_EQ(far->count, 12);
}

// One way for the only storage to be of no use. Each case breaks a single condition and leaves the
// other two met, so a failure points at the condition that was ignored.
struct NoStorageCase {
    const char* name;
    bool completed;
    bool otherItem;
    // Free places out of 50; the test turns it into a count, so 0 means 50 items held.
    int room;
};

class WorkerWithNowhereToUnload : public WorkerStorageAbilityTest,
                                  public ::testing::WithParamInterface<NoStorageCase> {};

// A full bag with no storage to take it: the worker stays in the unloading ability and starts no walk,
// and sets off as soon as the storage can take its items.
TEST_P(WorkerWithNowhereToUnload, WaitsWhereItIsUntilAStorageCanTakeItsItems) {
    const NoStorageCase& setting = GetParam();
    game::ItemType stone{.ItemName = "Stone"};
    FakeStorage* storage = nullptr;
    workers_test::Worker worker = StartCarrying(12, [&] {
        storage = &AddStorage("Storage", Vector3(5.0f, 0.0f, 2.0f), 50);
        // Set inside the layout, before the world starts, so that the worker finds no usable
        // storage even on its first search.
        storage->completed = setting.completed;
        storage->item = setting.otherItem ? &stone : &wood;
        storage->count = 50 - setting.room;
    });
    const Vector3 start = worker.Position();
    StepSeconds(3.0f);
    EXPECT_EQ(worker.Choice(), &worker.unload);
    EXPECT_EQ(worker.unload.Target(), nullptr);
    // Checked along with the position: a walk that had started but not yet moved the worker would
    // pass the distance check alone.
    EXPECT_FALSE(worker.move.IsMove());
    EXPECT_LT(character_test::HorizontalDistance(worker.Position(), start), 0.01f);

    // Two of these three already hold in any case, so the one that really changes is the one the
    // case broke.
    storage->completed = true;
    storage->item = &wood;
    storage->count = 0;
    StepUntil([&] { return storage->count == 12; }, 900, "the bag unloaded");
}

INSTANTIATE_TEST_SUITE_P(Cases, WorkerWithNowhereToUnload,
                         ::testing::Values(NoStorageCase{"Unfinished", false, false, 50},
                                           NoStorageCase{"OfAnotherItem", true, true, 50},
                                           NoStorageCase{"Full", true, false, 0}),
                         [](const ::testing::TestParamInfo<NoStorageCase>& info) {
                             // GoogleTest builds the test's name from this, so names must be
                             // unique and made of letters, digits or underscores.
                             return std::string(info.param.name);
                         });

TEST_F(WorkerStorageAbilityTest, ABagWithNoRoomNeitherWorksNorUnloadsUnlessItHoldsSomething) {
    workers_test::Worker worker =
        StartCarrying(0, [&] { AddStorage("Storage", Vector3(4.0f, 0.0f, 2.0f), 100); });
    bagCapacity.SetLevel(1);
    // With room for 0, work is refused for want of space and unloading for want of items.
    EXPECT_FALSE(worker.work.Check());
    EXPECT_FALSE(worker.unload.Check());
    // Over its room, as after a hand-edited save: it unloads all it holds.
    worker.Carry(3);
    // 3 items against room for 0: unloading depends on what the bag holds, not on the bag being
    // exactly full.
    EXPECT_FALSE(worker.work.Check());
    EXPECT_TRUE(worker.unload.Check());
    StepUntil([&] { return worker.bag.GetBagCount() == 0; }, 900, "the bag emptied");
}

} // namespace
