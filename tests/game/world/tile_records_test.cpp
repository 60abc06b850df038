#include "game/world/tile_records.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

TEST(TileRecords, FindOrCreateThenCompleteOnce) {
    game::WorldData world;
    EXPECT_EQ(game::FindTileData(world, "Isle/A"), nullptr) << "finding creates nothing";
    game::GetTileData(world, "Isle/A").CollectedItems.push_back({});
    EXPECT_EQ(game::GetTileData(world, "Isle/B").Key, "Isle/B");
    EXPECT_EQ(game::GetTileData(world, "Isle/A").CollectedItems.size(), 1u) << "the saved record, not a new one";
    EXPECT_EQ(world.TileConstructionList.size(), 2u);
    EXPECT_EQ(game::FindTileData(world, "isle/a"), nullptr) << "keys match case-sensitively";

    game::SetCompletedTile(world, "Isle/A");
    game::SetCompletedTile(world, "Isle/A");
    EXPECT_EQ(world.CompletedTileList, std::vector<std::string>{"Isle/A"});
    ASSERT_EQ(world.TileConstructionList.size(), 1u);
    EXPECT_EQ(world.TileConstructionList[0].Key, "Isle/B");
    EXPECT_TRUE(game::IsTileCompleted(world, "Isle/A"));
    EXPECT_FALSE(game::IsTileCompleted(world, "Isle/B"));
}

TEST(TileRecords, CompletingDropsEveryRecordUnderTheKey) {
    // A hand-edited or damaged record may hold the key twice; neither may come back as a site.
    game::WorldData world;
    world.TileConstructionList = {{"Isle/A", {}}, {"Isle/B", {}}, {"Isle/A", {}}};
    game::SetCompletedTile(world, "Isle/A");
    ASSERT_EQ(world.TileConstructionList.size(), 1u);
    EXPECT_EQ(world.TileConstructionList[0].Key, "Isle/B");
}

} // namespace
