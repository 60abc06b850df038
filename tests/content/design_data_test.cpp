/*
 * Checks two promises of content::DesignData: a reference returned by an Add call stays valid as
 * more assets arrive, and a Find call by name gives the earliest match. Each test fills its own
 * DesignData, so no state passes between them. Results are compared by address, which tells apart
 * two assets with equal contents.
 */
#include "content/design_data.h"

#include <string>

#include <gtest/gtest.h>

#include "game/progression/bag_capacity.h"

namespace {

TEST(DesignDataTest, AssetsKeepTheirAddressesAsMoreAreAdded) {
    content::DesignData data;
    game::ItemType& coin = data.AddItemType({.ItemName = "Coin"});
    game::ItemType& wood = data.AddItemType({.ItemName = "Wood", .ExchangeItem = &coin});
    const game::LevelRequirementList& table = data.AddLevelTable({"Levels", {{1.0f, &wood, 3}}});
    // This many adds would make a contiguous container such as std::vector reallocate, leaving
    // coin, wood and table dangling.
    for (int i = 0; i < 1000; ++i) {
        data.AddItemType({.ItemName = "Filler " + std::to_string(i)});
        data.AddLevelTable({"Filler " + std::to_string(i), {}});
    }

    EXPECT_EQ(data.GetItemList().GetItem("Coin"), &coin);
    EXPECT_EQ(data.GetItemList().GetItem("Wood")->ExchangeItem, &coin);
    EXPECT_EQ(data.FindLevelTable("Levels"), &table);
    EXPECT_EQ(table.Levels[0].RequiredItemType, &wood);
    EXPECT_EQ(data.GetItemList().Items.size(), 1002u);
}

TEST(DesignDataTest, LookupsFindTheFirstAssetOfAName) {
    content::DesignData data;
    const game::MapObjectType& tree = data.AddMapObjectType({"Tree"});
    data.AddMapObjectType({"Tree"});
    const game::WeaponType& axe = data.AddWeaponType({"Axe"});
    data.AddWeaponType({"Axe"});
    const game::LevelRequirementList& table = data.AddLevelTable({"Levels", {}});
    data.AddLevelTable({"Levels", {}});
    game::BagCapacity& bag = data.AddUpgradeableValue<game::BagCapacity>("Bag", "", &table);
    data.AddUpgradeableValue<game::BagCapacity>("Bag", "", &table);

    EXPECT_EQ(data.FindMapObjectType("Tree"), &tree);
    EXPECT_EQ(data.FindWeaponType("Axe"), &axe);
    EXPECT_EQ(data.FindLevelTable("Levels"), &table);
    EXPECT_EQ(data.FindUpgradeableValue("Bag"), &bag);
    // A repeated name is stored, not rejected or merged, though lookup reaches only the first.
    EXPECT_EQ(data.UpgradeableValues().size(), 2u);

    // Matching is case-sensitive, and a miss gives nullptr.
    EXPECT_EQ(data.FindMapObjectType("tree"), nullptr);
    EXPECT_EQ(data.FindWeaponType("Sword"), nullptr);
    EXPECT_EQ(data.FindLevelTable(""), nullptr);
    EXPECT_EQ(data.FindUpgradeableValue("bag"), nullptr);
}

} // namespace
