/*
 * Checks the lookup of item definitions by name: an exact match returns the pointer held in the
 * list, and a miss returns null.
 */
#include "game/design/item_list.h"

#include <gtest/gtest.h>

namespace {

TEST(ItemListTest, EmptyListFindsNothing) {
    const game::ItemList list;
    EXPECT_EQ(list.GetItem("Wood"), nullptr);
    EXPECT_EQ(list.GetItem(""), nullptr);
}

TEST(ItemListTest, NamesCompareExactlyAndCaseSensitively) {
    const game::ItemType wood{.ItemName = "Wood"};
    const game::ItemType stone{.ItemName = "Stone"};
    const game::ItemList list{{&wood, &stone}};

    EXPECT_EQ(list.GetItem("Wood"), &wood);
    EXPECT_EQ(list.GetItem("Stone"), &stone);
    // The misses cover case, a shortened name and stray blanks, so neither trimming nor prefix
    // matching may creep in.
    for (const char* miss : {"wood", "WOOD", "Woo", "Wood ", " Wood", ""}) {
        EXPECT_EQ(list.GetItem(miss), nullptr) << miss;
    }
}

TEST(ItemListTest, EarlierOfTwoEqualNamesWins) {
    // The bag space is there to tell the two apart; the check itself compares addresses.
    const game::ItemType first{.ItemName = "Wood", .BagSpace = 1};
    const game::ItemType second{.ItemName = "Wood", .BagSpace = 2};
    const game::ItemList list{{&first, &second}};

    EXPECT_EQ(list.GetItem("Wood"), &first);
}

} // namespace
