/*
 * Checks that an ItemData built from an ItemType takes its name and points to that same object,
 * while a default one has neither definition nor count.
 */
#include "game/data/item_data.h"

#include <gtest/gtest.h>

namespace game {
namespace {

TEST(ItemDataTest, ConstructorTakesNameAndDefinition) {
    ItemType wood;
    wood.ItemName = "Wood";

    const ItemData data(wood, 4);

    EXPECT_EQ(data.ItemName, "Wood");
    EXPECT_EQ(data.Item, &wood);
    EXPECT_EQ(data.Count, 4);
}

TEST(ItemDataTest, RecordReadFromTextHasNoDefinition) {
    const ItemData data;

    EXPECT_EQ(data.Item, nullptr);
    EXPECT_TRUE(data.ItemName.empty());
    EXPECT_EQ(data.Count, 0);
}

} // namespace
} // namespace game
