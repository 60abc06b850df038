/*
 * Checks the functions that find, create and complete building records on a plain WorldData, with
 * no scene or controller. The tests put records straight into BuildingConstructionList, call the
 * functions, then compare the keys that remain, in order. Getting a record appends it when it is
 * missing, finding one does not, and completing takes the key out of the construction list and
 * into CompletedBuildingList.
 */
#include "game/world/building_records.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using game::BuildingConstructionData;
using game::WorldData;

BuildingConstructionData Record(std::string key, game::BuildingState state = game::BuildingState::None) {
    BuildingConstructionData record;
    record.Key = std::move(key);
    record.State = state;
    return record;
}

// Reduces the list to its keys in order, duplicates kept, so that one comparison checks both which
// records remain and where they stand.
std::vector<std::string> Keys(const WorldData& world) {
    std::vector<std::string> keys;
    for (const BuildingConstructionData& record : world.BuildingConstructionList) {
        keys.push_back(record.Key);
    }
    return keys;
}

TEST(BuildingRecords, ARecordIsFoundByItsExactKeyAndAppendedWhenMissing) {
    WorldData world;
    world.BuildingConstructionList = {Record("Hut"), Record("Crate", game::BuildingState::Ready)};

    EXPECT_EQ(game::GetBuildingData(world, "Crate").State, game::BuildingState::Ready);
    EXPECT_EQ(game::FindBuildingData(world, "crate"), nullptr) << "keys are case-sensitive";
    EXPECT_EQ(Keys(world), (std::vector<std::string>{"Hut", "Crate"})) << "finding creates nothing";

    BuildingConstructionData& added = game::GetBuildingData(world, "crate");
    EXPECT_EQ(added.State, game::BuildingState::None);
    EXPECT_TRUE(added.CollectedItems.empty());
    EXPECT_EQ(Keys(world), (std::vector<std::string>{"Hut", "Crate", "crate"}));
    // Comparing addresses shows that a second lookup returns the stored element itself, neither a
    // copy nor another new record.
    EXPECT_EQ(&game::GetBuildingData(world, "crate"), &world.BuildingConstructionList.back());
}

TEST(BuildingRecords, CompletingMovesTheKeyOnceAndDropsEveryRecordUnderIt) {
    WorldData world;
    world.BuildingConstructionList = {Record("Crate"), Record("Hut"), Record("Crate")};

    game::SetCompletedBuilding(world, "Crate");
    // The repeat must not list the key twice. Between them the two calls drop both Crate records,
    // the one before Hut and the one after it.
    game::SetCompletedBuilding(world, "Crate");
    EXPECT_EQ(Keys(world), (std::vector<std::string>{"Hut"}));
    EXPECT_EQ(world.CompletedBuildingList, (std::vector<std::string>{"Crate"}));
    EXPECT_TRUE(game::IsBuildingCompleted(world, "Crate"));
    EXPECT_FALSE(game::IsBuildingCompleted(world, "Hut"));

    // A record made again later under a completed key stays untouched.
    world.BuildingConstructionList.push_back(Record("Crate"));
    game::SetCompletedBuilding(world, "Crate");
    EXPECT_EQ(Keys(world), (std::vector<std::string>{"Hut", "Crate"}));
}

} // namespace
