/*
 * Runs a worker's collector in the player's world: it takes its own kind of item, flies it into
 * the worker's bag and refuses with a notice when that is full. WithWorker prepares the saved
 * entry the bag counts in, and it has to be in the record the session starts from. MakeWorker then
 * builds the worker away from the player, sharing the player's panel and capacity display. The
 * tests drop items around it, step, and read the bag, record, notices and text.
 */
#include "game/items/worker_item_collector.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/items/worker_bag_controller.h"
#include "game/progression/worker_bag_capacity.h"
#include "item_world.h"

namespace {

using items_test::ItemSession;
using items_test::Vector3;

class WorkerItemCollectorTest : public items_test::ItemWorldTest {
protected:
    // The key must equal the one MakeWorker gives the bag, or the bag finds no entry and takes
    // nothing.
    static game::GameData WithWorker(const game::ItemType& item, int count) {
        game::GameData record;
        record.WorldData.WorkerList = {game::WorkerData{game::ItemData(item, count), "Hut"}};
        return record;
    }

    // A worker far from the player, with its bag and its collector wired like the player's.
    game::WorkerItemCollector& MakeWorker(ItemSession& world) {
        engine::GameObject& worker = world.scene.CreateGameObject("Worker");
        worker.GetTransform().SetPosition(At);
        auto& bag = worker.AddComponent<game::WorkerBagController>();
        bag.bagCapacity = &capacity;
        bag.SetBuildKey("Hut");
        workerBag = &bag;
        // A child of the worker, so the trigger volume sits at the worker's position.
        engine::GameObject& volume = world.scene.CreateGameObject("Collector", &worker.GetTransform());
        volume.SetLayer(game::GameLayers::Collector);
        volume.AddComponent<engine::SphereCollider>(items_test::CollectorRadius).SetIsTrigger(true);
        auto& collector = volume.AddComponent<game::WorkerItemCollector>();
        collector.bagController = bag.SelfRef<game::CharacterBagController>();
        collector.workerItem = &design.wood;
        collector.animatedInfoPanel = world.panel->SelfRef<Quillon::UI::AnimatedInfoPanel>();
        collector.textInfo = items_test::InfoTemplate<game::TextInfo>("Text");
        collector.collectingItemInfo = items_test::InfoTemplate<game::CollectingItemDisplay>("Collecting");
        collector.capacityDisplay = world.capacityDisplay->SelfRef<game::CapacityDisplay>();
        display = world.capacityDisplay;
        // Lets the new components start before a test drops items.
        world.Steps(1);
        return collector;
    }

    // Far enough out that the player's own collector does not reach the items dropped here.
    static constexpr Vector3 At{20.0f, 0.0f, 0.0f};
    // A single level, which makes the worker's bag hold 3.
    game::LevelRequirementList levels{"Worker Bag", {{3.0f, nullptr, 0}}};
    game::WorkerBagCapacity capacity{"Worker Bag", "", &levels, "Hut"};
    game::CapacityDisplay* display = nullptr;
    game::WorkerBagController* workerBag = nullptr;
};

TEST_F(WorkerItemCollectorTest, TakesOnlyItsKindAndSilentlyLeavesTheRest) {
    ItemSession world(design, false, WithWorker(design.wood, 0));
    game::WorkerItemCollector& worker = MakeWorker(world);
    game::CollectibleItem& stone = world.Drop(design.stone, At + Vector3(0.5f, 0.0f, 0.0f));
    game::CollectibleItem& wood = world.Drop(design.wood, At - Vector3(0.5f, 0.0f, 0.0f));
    world.Steps(1);

    EXPECT_FALSE(stone.IsFlying());
    EXPECT_TRUE(wood.IsFlying());
    world.StepSeconds(items_test::FlightSeconds + 0.1f);
    EXPECT_EQ(worker.GetBagCount(), 1);
    EXPECT_EQ(world.Record().WorldData.WorkerList[0].ItemData.Count, 1);
    // The one notice is for the wood; the stone was passed over without a word.
    EXPECT_EQ(world.Notices(), std::vector<std::string>{"+1"});
    EXPECT_EQ(display->text->GetText(), "1/3");
    // The display follows the bag itself too, though this collector was made outside a scene load.
    workerBag->IncreaseItem("Wood", 1);
    EXPECT_EQ(display->text->GetText(), "2/3");
}

TEST_F(WorkerItemCollectorTest, AFullWorkerBagRefusesWithTheNotice) {
    // Three of three: the bag is full before the first item is dropped.
    ItemSession world(design, false, WithWorker(design.wood, 3));
    MakeWorker(world);
    game::CollectibleItem& wood = world.Drop(design.wood, At);
    world.Steps(1);

    EXPECT_FALSE(wood.IsFlying());
    EXPECT_EQ(world.Notices(), std::vector<std::string>{"Bag is full!"});
}

} // namespace

// The bag space of the kind in the player's bag.
class WorkerItemCollectorBagSpace : public WorkerItemCollectorTest, public ::testing::WithParamInterface<int> {};

// A worker counts items, whatever room the kind takes in the player's bag: a burst of items of a kind
// that takes none, or several units, still stops at the worker's capacity.
TEST_P(WorkerItemCollectorBagSpace, ABurstOfItemsStopsAtTheCapacity) {
    // A copy takes the new bag space and leaves the design alone; the worker, wired to
    // design.wood, still accepts it as its kind. It is declared before world, so the dropped items
    // do not outlive their type.
    game::ItemType wood = design.wood;
    wood.BagSpace = GetParam();
    ItemSession world(design, false, WithWorker(wood, 0));
    MakeWorker(world);
    // Five items 0.1 apart, from 0 to 0.4 off the worker's centre, are all within reach in the
    // same step. The bag is still empty then, so the limit holds only if those in the air are
    // counted: with three coming, the fourth makes 3 + 0 + 1 = 4, above 3.
    for (int i = 0; i < 5; ++i) {
        world.Drop(wood, At + Vector3(0.1f * static_cast<float>(i), 0.0f, 0.0f));
    }
    world.Steps(1);
    world.StepSeconds(items_test::FlightSeconds + 0.1f);
    EXPECT_EQ(workerBag->GetBagCount(), 3);
}

// Measured in bag space, a kind of 0 would let all five in, and a kind of 2 would stop after one
// item, as two need 4 of the 3 units. Counting items gives 3 in all three cases.
INSTANTIATE_TEST_SUITE_P(Kinds, WorkerItemCollectorBagSpace, ::testing::Values(0, 1, 2));
