/*
 * Checks the lookups that find or create the records of workers, storages, factories and item
 * generators on a bare WorldData. The first call for a building key makes the record from the
 * extra argument, an item or a time, and a later call with that key finds it again.
 */
#include "game/world/production_records.h"

#include <gtest/gtest.h>

namespace {

// The two times only need to differ, so that a stored value tells which call wrote it.
constexpr std::int64_t Earlier = 1'000;
constexpr std::int64_t Later = 9'000;

game::ItemType Named(const char* name) {
    game::ItemType item;
    item.ItemName = name;
    return item;
}

TEST(ProductionRecords, WorkersAndStoragesAreFoundByTheirBuildingAndStartEmptyOfTheirItem) {
    const game::ItemType wood = Named("Wood");
    const game::ItemType stone = Named("Stone");
    game::WorldData world;

    game::WorkerData& worker = game::GetWorkerData(world, "Sawmill", wood);
    EXPECT_EQ(worker.ItemData.ItemName, "Wood");
    EXPECT_EQ(worker.ItemData.Count, 0);
    // Writing through the reference puts 4 into the stored record, which the next lookup must read
    // back instead of a fresh 0.
    worker.ItemData.Count = 4;
    // Every worker of one building shares the record, whatever item it is asked with.
    EXPECT_EQ(game::GetWorkerData(world, "Sawmill", stone).ItemData.Count, 4);
    EXPECT_EQ(world.WorkerList.size(), 1u);

    game::StorageData& storage = game::GetStorageData(world, "Shed", stone);
    EXPECT_EQ(storage.BuildKey, "Shed");
    // The record points at the caller's item type and holds no copy of it, so the type must
    // outlive any use of the pointer.
    EXPECT_EQ(storage.ItemData.Item, &stone);
    EXPECT_EQ(&game::GetStorageData(world, "Shed", stone), &world.StorageList.front());
}

TEST(ProductionRecords, ANewFactoryOrGeneratorIsStampedWithNowAndAnOldOneKeepsItsTime) {
    game::WorldData world;
    EXPECT_EQ(game::GetFactoryData(world, "Bakery", Earlier).LastProductionTime, Earlier);
    // The record exists by now, so Later is ignored and the time stays at 1'000.
    EXPECT_EQ(game::GetFactoryData(world, "Bakery", Later).LastProductionTime, Earlier);
    EXPECT_EQ(game::GetFactoryData(world, "Bakery", Later).OutItemCount, 0);
    EXPECT_EQ(game::GetItemGenertorData(world, "Well", Later).LastProductionTime, Later);
    EXPECT_EQ(game::GetItemGenertorData(world, "Well", Earlier).Count, 0);
    EXPECT_EQ(world.Factories.size(), 1u);
    EXPECT_EQ(world.ItemGenerators.size(), 1u);
}

} // namespace
