/*
 * Checks how a worker picks a tree, keeps to it and gives it up. Trees are added in the world's
 * layout, and the tests then fell them with damage or open and close them through a FakeBlocker
 * while frames are stepped. The ability's Target shows the pick, layer 0 shows the swing, and
 * layer 1 shows whether the worker still chooses work. Time matters throughout: a search that
 * finds nothing is repeated only after about two seconds, while a lost target is noticed on the
 * next frame.
 */
#include "game/workers/worker_work_ability.h"

#include <gtest/gtest.h>

#include <string>

#include "worker_scene.h"

namespace {

using workers_test::FakeBlocker;
using workers_test::Vector3;

class WorkerWorkAbilityTest : public workers_test::WorkerScene {};

// The worker starts at (0, 0, -5), facing away from its hut.
TEST_F(WorkerWorkAbilityTest, WorksTheNearestLiveOpenTreeAndNoSwingIsCutShort) {
    game::FragileObject* felled = nullptr;
    game::FragileObject* blocked = nullptr;
    game::FragileObject* open = nullptr;
    FakeBlocker* blocker = nullptr;
    StartWorld(game::GameData{}, [&] {
        blocker = &AddBlocker();
        // Distances from the worker are 2 for this tree, about 2.2 for the blocked one and about
        // 9.4 for the open one, so the two nearest must each be ruled out for a reason of their
        // own.
        felled = &AddTree("Felled", Vector3(0.0f, 0.0f, -3.0f));
        blocked = &AddTree("Blocked", Vector3(2.0f, 0.0f, -4.0f), blocker);
        open = &AddTree("Open", Vector3(5.0f, 0.0f, 3.0f));
    });
    felled->TakeDamage(100.0f);
    workers_test::Worker worker = HutWorker();

    StepUntil([&] { return worker.swing.IsAttacking(); }, 600, "the swing at the open tree");
    EXPECT_EQ(worker.work.Target(), open);
    EXPECT_EQ(worker.Action(), &worker.swing);
    EXPECT_EQ(worker.Choice(), &worker.work);
    EXPECT_LT(character_test::HorizontalDistance(worker.Position(), open->GetTransform().Position()), 1.1f);

    // A nearer tree opening up mid-swing waits until the swing is over.
    blocker->completed = true;
    // Longer than the two seconds between searches, so a new pick would have had time to show.
    StepSeconds(3.0f);
    EXPECT_EQ(worker.work.Target(), open);
    EXPECT_TRUE(worker.swing.IsAttacking());

    // Five hits of 20 fell a tree.
    for (int hit = 0; hit < 5; ++hit) {
        worker.Hit();
    }
    EXPECT_FALSE(open->IsLive());
    // The first tree stays felled for 1000 seconds, which leaves the opened one as the only
    // candidate.
    StepUntil([&] { return worker.work.Target() == blocked; }, 200, "the next pick, the opened tree");
    StepUntil([&] { return worker.swing.IsAttacking(); }, 600, "the swing at the opened tree");
}

TEST_F(WorkerWorkAbilityTest, WithNothingToWorkTheWorkerKeepsLookingEveryTwoSeconds) {
    FakeBlocker* blocker = nullptr;
    game::FragileObject* tree = nullptr;
    StartWorld(game::GameData{}, [&] {
        blocker = &AddBlocker();
        tree = &AddTree("Blocked", Vector3(3.0f, 0.0f, -5.0f), blocker);
    });
    workers_test::Worker worker = HutWorker();
    const Vector3 start = worker.Position();
    Steps(2);
    ASSERT_EQ(worker.Choice(), &worker.work);
    // Having no target does not end the ability; it stays chosen and waits for its next search.
    EXPECT_EQ(worker.work.Target(), nullptr);

    blocker->completed = true;
    const int frames = StepUntil([&] { return worker.work.Target() == tree; }, 240, "the tree, once open");
    // Two seconds are 120 frames, less the few that passed between the last search and the opening
    // of the tree.
    EXPECT_GE(frames, 110);
    EXPECT_LE(frames, 120);
    EXPECT_EQ(worker.Choice(), &worker.work);
    EXPECT_LT(character_test::HorizontalDistance(worker.Position(), start), 0.01f);
}

// Whether the tree is felled (or else blocked) while the worker walks to it.
class WorkerLosesItsTarget : public WorkerWorkAbilityTest, public ::testing::WithParamInterface<bool> {};

TEST_P(WorkerLosesItsTarget, TheTreeIsDroppedAtTheNextTickAndTheWorkerDecidesAgain) {
    FakeBlocker* blocker = nullptr;
    game::FragileObject* tree = nullptr;
    StartWorld(game::GameData{}, [&] {
        blocker = &AddBlocker();
        blocker->completed = true;
        // Nearly 13 units away, so the worker is still walking when the tree is lost some twenty
        // frames later.
        tree = &AddTree("Tree", Vector3(8.0f, 0.0f, 5.0f), blocker);
    });
    workers_test::Worker worker = HutWorker();
    StepUntil([&] { return worker.work.Target() == tree; }, 10, "the walk to the tree");
    Steps(10);
    if (GetParam()) {
        tree->TakeDamage(100.0f);
    } else {
        blocker->completed = false;
    }
    Steps(1);
    EXPECT_EQ(worker.work.Target(), nullptr);
    // One frame drops the target and ends the ability; this one lets the decision choose again.
    Steps(1);
    EXPECT_FALSE(worker.swing.IsAttacking());
    EXPECT_EQ(worker.Choice(), &worker.work) << "chosen again, with room in the bag";
}

INSTANTIATE_TEST_SUITE_P(Cases, WorkerLosesItsTarget, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "Felled" : "Blocked");
                         });

TEST_F(WorkerWorkAbilityTest, AFullBagEndsTheWork) {
    game::FragileObject* tree = nullptr;
    StartWorld(game::GameData{}, [&] { tree = &AddTree("Tree", Vector3(8.0f, 0.0f, 5.0f)); });
    workers_test::Worker worker = HutWorker();
    StepUntil([&] { return worker.work.Target() == tree; }, 10, "the walk to the tree");
    worker.Carry(12);
    EXPECT_FALSE(worker.work.Check());
    // There is no storage in this world, so the check passes on the bag's contents alone.
    EXPECT_TRUE(worker.unload.Check());
    Steps(3);
    // The tree is still live and open, so only the full bag can have ended the walk.
    EXPECT_EQ(worker.Choice(), &worker.unload);
}

} // namespace
