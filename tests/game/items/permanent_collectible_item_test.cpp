/*
 * Checks items that are written to the saved record and recreated on the next launch. Spawning
 * adds an entry with an id, name, count and position; the item then waits for Ready.
 * RestorePermanentItem turns a saved entry back into an item, and collecting that item takes its
 * entry out by id. Restart closes one session and opens another on the same store, so the record
 * travels between them through the save alone.
 */
#include "game/items/permanent_collectible_item.h"

#include <cstdint>
#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include "game/items/permanent_item_spawner.h"
#include "item_world.h"

namespace {

using items_test::ItemSession;
using items_test::Vector3;

// Keeps the record's order, so comparing the result also checks that new entries go to the end.
std::vector<std::int32_t> SavedIds(const game::GameData& record) {
    std::vector<std::int32_t> ids;
    for (const game::PermanentItemData& entry : record.WorldData.PermanentItems) {
        ids.push_back(entry.id);
    }
    return ids;
}

class PermanentItemTest : public items_test::ItemWorldTest {
protected:
    // Places a spawner but does not spawn; the caller does that. The spawner keeps the address of
    // item, which must outlive it.
    static game::PermanentItemSpawner& AddSpawner(ItemSession& world, const game::ItemType& item, const Vector3& at) {
        engine::GameObject& marker = world.scene.CreateGameObject("Spawner");
        marker.GetTransform().SetPosition(at);
        auto& spawner = marker.AddComponent<game::PermanentItemSpawner>();
        spawner.ItemType = &item;
        spawner.Count = 4;
        return spawner;
    }

    // Ends the session (which saves) and begins the next launch on the same store.
    static void Restart(std::unique_ptr<ItemSession>& world, items_test::ItemDesign& design,
                        test_support::ScopedPreferenceStore& store) {
        // The order matters: the old session must write its record before the store reopens, and
        // the new one must read it after that. Assigning the new session without the reset would
        // build it while the old one was still alive.
        world.reset();
        store.Reopen();
        world = std::make_unique<ItemSession>(design);
    }
};

TEST_F(PermanentItemTest, ASpawnedItemIsSavedAndWaitsForReady) {
    ItemSession world(design);
    game::PermanentItemSpawner& spawner = AddSpawner(world, design.stone, Vector3(5.0f, 0.0f, 1.0f));
    spawner.Spawn();

    ASSERT_EQ(world.Record().WorldData.PermanentItems.size(), 1u);
    const game::PermanentItemData& entry = world.Record().WorldData.PermanentItems[0];
    EXPECT_EQ(entry.ItemName, "Stone");
    EXPECT_EQ(entry.count, 4);
    EXPECT_EQ(entry.Position, glm::vec3(5.0f, 0.0f, 1.0f));
    game::CollectibleItem* item = spawner.SpawnedItem();
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->GetTransform().Parent(), &spawner.GetTransform());
    EXPECT_FALSE(item->IsReady());
    // A long wait to show that an item which has not been made ready does not time out.
    world.StepSeconds(60.0f);
    EXPECT_NE(spawner.SpawnedItem(), nullptr) << "permanent items never remove themselves";

    spawner.Ready();
    EXPECT_TRUE(item->IsReady());
}

TEST_F(PermanentItemTest, IdsStayUniqueAcrossRestartsAndACollectedItemRemovesItsEntryById) {
    auto world = std::make_unique<ItemSession>(design);
    AddSpawner(*world, design.wood, Vector3(5.0f, 0.0f, 0.0f)).Spawn();
    // Within the player's reach, but no step runs before the restart, so the stone is still in the
    // record then.
    AddSpawner(*world, design.stone, Vector3(0.5f, 0.0f, 0.0f)).Spawn();
    EXPECT_EQ(SavedIds(world->Record()), (std::vector<std::int32_t>{1, 2}));

    Restart(world, design, store);
    ASSERT_EQ(SavedIds(world->Record()), (std::vector<std::int32_t>{1, 2}));
    std::vector<game::CollectibleItem*> restored;
    for (const game::PermanentItemData& entry : world->Record().WorldData.PermanentItems) {
        // Restoring runs while the record's list is being walked, so it must not add entries of
        // its own. The ids 1, 2, 3 further down confirm that only the new spawn added one.
        restored.push_back(game::RestorePermanentItem(entry));
    }
    ASSERT_NE(restored[1], nullptr);
    EXPECT_TRUE(restored[1]->IsReady()) << "restored items can be picked up at once";
    EXPECT_EQ(restored[1]->Count(), 4);
    AddSpawner(*world, design.wood, Vector3(-5.0f, 0.0f, 0.0f)).Spawn();
    EXPECT_EQ(SavedIds(world->Record()), (std::vector<std::int32_t>{1, 2, 3}));

    // The restored stone lies by the player: it is collected, and its entry (id 2) leaves the record.
    world->StepSeconds(items_test::FlightSeconds + 0.2f);
    // The collected item adds one to the bag, although its saved count is 4.
    EXPECT_EQ(world->bag->GetItemCount("Stone"), 1);
    EXPECT_EQ(SavedIds(world->Record()), (std::vector<std::int32_t>{1, 3}));

    Restart(world, design, store);
    EXPECT_EQ(SavedIds(world->Record()), (std::vector<std::int32_t>{1, 3}));
    AddSpawner(*world, design.wood, Vector3(-5.0f, 0.0f, 3.0f)).Spawn();
    // The gap left by id 2 is not filled: the largest id is 3, so the next is 4.
    EXPECT_EQ(SavedIds(world->Record()), (std::vector<std::int32_t>{1, 3, 4}));
}

TEST(PermanentItemIds, NextIdIsOneMoreThanTheLargestOrTheSmallestFreeAtTheTop) {
    constexpr std::int32_t Top = std::numeric_limits<std::int32_t>::max();
    struct Case {
        std::vector<std::int32_t> saved;
        std::int32_t next;
    };
    // An empty list starts at 1, and {5, 2} gives 5 + 1 = 6 whatever the order. A lone -3 gives 1
    // and not -2, so ids stay positive. With the largest value taken, adding one would overflow,
    // so the search goes up from 1 and finds 2 free between 1 and 3.
    const Case cases[] = {{{}, 1}, {{5, 2}, 6}, {{-3}, 1}, {{Top, 1, 3}, 2}};
    for (const Case& c : cases) {
        std::vector<game::PermanentItemData> saved;
        for (const std::int32_t id : c.saved) {
            saved.push_back(game::PermanentItemData{id, "Wood", 1, {}});
        }
        EXPECT_EQ(game::PermanentCollectibleItem::NextId(saved), c.next) << ::testing::PrintToString(c.saved);
    }
}

TEST_F(PermanentItemTest, AnEntryOfAnUnknownItemIsKeptButNotRecreated) {
    ItemSession world(design);
    test_support::LogCapture log;
    // No item type is called Gold here, so the result is null, and the warning must carry both the
    // name and the id.
    EXPECT_EQ(game::RestorePermanentItem(game::PermanentItemData{7, "Gold", 1, {}}), nullptr);
    EXPECT_TRUE(log.Has(engine::LogLevel::Warning, {"Gold", "7"}));
}

} // namespace
