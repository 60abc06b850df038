/*
 * Checks that looking up a tile by its exact key creates its record when missing, and that
 * completing a tile removes the record and lists the key once.
 */
#include "game/world/tile_records.h"

#include <gtest/gtest.h>

namespace {

TEST(TileRecords, ARecordIsFoundByItsExactKeyAndCompletingDropsItOnce) {
    game::WorldData world;
    game::TileConstructionData& path = game::GetTileData(world, "Path");
    path.CollectedItems.push_back({});
    EXPECT_EQ(game::GetTileData(world, "Path").CollectedItems.size(), 1u);
    // This lookup also appends a record for the lowercase key, which is why two are counted next
    // and one is left after Path is completed.
    EXPECT_TRUE(game::GetTileData(world, "path").CollectedItems.empty()) << "keys are case-sensitive";
    ASSERT_EQ(world.TileConstructionList.size(), 2u);

    game::SetCompletedTile(world, "Path");
    game::SetCompletedTile(world, "Path");
    EXPECT_EQ(world.CompletedTileList, (std::vector<std::string>{"Path"}));
    ASSERT_EQ(world.TileConstructionList.size(), 1u);
    EXPECT_EQ(world.TileConstructionList[0].Key, "path");
    EXPECT_TRUE(game::IsTileCompleted(world, "Path"));
    EXPECT_FALSE(game::IsTileCompleted(world, "path"));
}

} // namespace
