/*
 * Checks a hut's worker from its saved record up to a full round of work. The base scene builds an
 * island, a finished hut and the hut's worker; a test then steps frames and reads both the
 * worker's parts and the live saved data. The bag count lives in a WorkerList record found by the
 * hut's key, so the tests compare bag, record and controller pointer with one another. StartWorld
 * has to run before HutWorker, because the hut gets its worker while the world starts.
 */
#include "game/workers/worker_controller.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/math/quaternion.h"
#include "worker_scene.h"

namespace {

using workers_test::HutKey;
using workers_test::Vector3;

class WorkerControllerTest : public workers_test::WorkerScene {};

TEST_F(WorkerControllerTest, TheHutsWorkerGetsANewRecordItsKindAndItsPlace) {
    StartWorld();
    ASSERT_NE(hut->Worker(), nullptr);
    workers_test::Worker worker = HutWorker();

    ASSERT_EQ(Saved().WorkerList.size(), 1u);
    const game::WorkerData& record = Saved().WorkerList[0];
    EXPECT_EQ(record.BuildKey, HutKey);
    EXPECT_EQ(record.ItemData.ItemName, "Wood");
    EXPECT_EQ(record.ItemData.Count, 0);
    EXPECT_EQ(worker.controller.WorkerData(), &Saved().WorkerList[0]);
    EXPECT_EQ(worker.controller.Building(), hut);
    EXPECT_EQ(worker.controller.ItemType(), &wood);
    EXPECT_EQ(worker.controller.itemIcon->Sprite(), "wood icon");
    // The hut stands at z = -6 with its spawn point one unit ahead, so the worker appears at -6 +
    // 1 = -5.
    EXPECT_LT(character_test::HorizontalDistance(worker.Position(), Vector3(0.0f, 0.0f, -5.0f)), 0.05f);
    EXPECT_LT(engine::Quaternions::Angle(worker.root.GetTransform().LocalRotation(),
                                         engine::Quaternions::AngleAxis(180.0f, engine::Vectors::Up)),
              0.01f);
}

TEST_F(WorkerControllerTest, WorkersOfOneHutShareOneSavedRecord) {
    game::GameData record;
    // The other hut's record comes first and holds the same item, so a lookup by position or by
    // item would pick the wrong one.
    record.WorldData.WorkerList = {game::WorkerData{game::ItemData(wood, 0), "Stone Hut"},
                                   game::WorkerData{game::ItemData(wood, 5), HutKey}};
    StartWorld(record, [] {});
    workers_test::Worker first = HutWorker();
    workers_test::Worker second = MakeSecondWorker(Vector3(3.0f, 0.0f, -5.0f));

    // The saved count is back after a restart, and both read and write the one record.
    EXPECT_EQ(first.bag.GetBagCount(), 5);
    EXPECT_EQ(second.bag.GetBagCount(), 5);
    second.bag.IncreaseItem("Wood", 2);
    EXPECT_EQ(first.bag.GetBagCount(), 7);
    first.bag.DecreaseItem("Wood", 4);
    EXPECT_EQ(second.bag.GetBagCount(), 3);
    ASSERT_EQ(Saved().WorkerList.size(), 2u);
    EXPECT_EQ(Saved().WorkerList[1].ItemData.Count, 3);
    EXPECT_EQ(Saved().WorkerList[0].ItemData.Count, 0);
    EXPECT_EQ(first.controller.WorkerData(), second.controller.WorkerData());
}

// The whole round: the tree's five drops land in the worker's reach, but a bag for three takes three,
// which it carries to the storage before it goes back to work.
TEST_F(WorkerControllerTest, AWorkerHarvestsCarriesNoMoreThanItsBagAndUnloadsItAll) {
    game::FragileObject* tree = nullptr;
    workers_test::FakeStorage* storage = nullptr;
    StartWorld(game::GameData{}, [&] {
        tree = &AddTree("Tree", Vector3(4.0f, 0.0f, 0.0f));
        storage = &AddStorage("Storage", Vector3(-4.0f, 0.0f, 0.0f), 100);
    });
    bagCapacity.SetLevel(2);
    workers_test::Worker worker = HutWorker();
    StepUntil([&] { return worker.swing.IsAttacking(); }, 600, "the swing at the tree");
    // Five hits of 20 fell a tree, each dropping one piece's wood.
    for (int hit = 0; hit < 5; ++hit) {
        worker.Hit();
    }
    EXPECT_FALSE(tree->IsLive());

    int most = 0;
    StepUntil(
        [&] {
            // The peak is sampled while stepping, since the final state could not show that the
            // bag had once held more than three.
            most = std::max(most, worker.bag.GetBagCount());
            // An empty bag alone would also match the time before the first pickup, so the
            // storage's count is needed too.
            return worker.bag.GetBagCount() == 0 && storage->count == 3;
        },
        1800, "the three in the storage");
    EXPECT_EQ(most, 3);
    // A batch is a fifth, rounded down but at least one: 3 / 5 gives 0, raised to 1, three times
    // over.
    EXPECT_EQ(storage->flights, (std::vector<int>{1, 1, 1}));
    StepUntil([&] { return worker.Choice() == &worker.work; }, 20, "the worker back at work");
}

} // namespace
