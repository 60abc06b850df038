/*
 * Checks how a site's requirement works out what is still wanted and books deliveries into the
 * saved data. The wanted items are the tile's cost less what its record already holds. Deliveries
 * arrive through the item receiver on the same site, and the record is found by the tile's key
 * when needed, so it may move or vanish between two calls.
 */
#include "game/tiles/tile_item_requirement_controller.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tile_scene.h"

namespace {

using tiles_test::Frame;
using tiles_test::TileScene;

class TileRequirementTest : public testing::Test, public TileScene {
protected:
    // Dereferences Construction(), so the tile must have been offered successfully before this is
    // called.
    [[nodiscard]] static game::TileItemRequirementController& Requirement(game::TileController& tile) {
        return *tile.Construction()->GetGameObject().GetComponent<game::TileItemRequirementController>();
    }
};

TEST_F(TileRequirementTest, WantsTheTileCostAndBooksIntoTheTileRecord) {
    game::ItemType b{.ItemIcon = "b", .ItemName = "B"};
    game::TileController& tile = MakeTile("North", 1, 6);
    tile.requiredItems.push_back({&b, 2});
    tile.SetConstructionState();
    runtime.Step(Frame);
    game::TileItemRequirementController& requirement = Requirement(tile);

    std::vector<game::ItemInfo> wanted = requirement.GetRequiredItems();
    ASSERT_EQ(wanted.size(), 2u);
    EXPECT_EQ(wanted[0].Item, &a);
    EXPECT_EQ(wanted[0].Count, 6);
    EXPECT_EQ(wanted[1].Item, &b);

    // Five units arrive for a want of two, and only two are booked. The six units of the first
    // item are still missing, so the requirement stays open.
    Deliver(tile, b, 5);
    const game::TileConstructionData* record = game::FindTileData(world.data, "Isle/North");
    ASSERT_NE(record, nullptr);
    ASSERT_EQ(record->CollectedItems.size(), 1u);
    EXPECT_EQ(record->CollectedItems[0].ItemName, "B");
    EXPECT_EQ(record->CollectedItems[0].Count, 2) << "booked up to the wanted count";
    EXPECT_FALSE(requirement.IsCompleted());
}

TEST_F(TileRequirementTest, RecordMovedByOtherTilesIsStillTheOneBookedInto) {
    // Offering more tiles grows the saved list and moves the records in it.
    game::TileController& tile = MakeTile("North", 1, 6);
    tile.SetConstructionState();
    // Twenty more records force the list to grow, which would leave a pointer or reference taken
    // earlier dangling. Looking the record up by key still finds it, and 6 less 4 leaves 2.
    for (int index = 0; index < 20; ++index) {
        MakeTile("T" + std::to_string(index), 1, 1).SetConstructionState();
    }
    runtime.Step(Frame);
    Deliver(tile, a, 4);
    EXPECT_EQ(game::FindTileData(world.data, "Isle/North")->CollectedItems.at(0).Count, 4);
    EXPECT_EQ(Requirement(tile).GetRequiredItems().at(0).Count, 2);
}

TEST_F(TileRequirementTest, WantsNothingOnceTheRecordIsGone) {
    game::TileController& tile = MakeTile("North", 1, 6);
    tile.SetConstructionState();
    runtime.Step(Frame);
    world.data.TileConstructionList.clear();
    EXPECT_TRUE(Requirement(tile).GetRequiredItems().empty());
    // Six units would cover the whole cost, so only the absence of the record keeps the tile from
    // completing.
    Deliver(tile, a, 6);
    EXPECT_FALSE(tile.IsCompleted()) << "nothing is booked without a record";
}

} // namespace
