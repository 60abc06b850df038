/*
 * Checks how an upgradeable value keeps its level inside its table. BagCapacity serves as a simple
 * concrete kind, and the fixture gives it three rows, so valid levels are 0 to 2. Climbing and
 * direct setting both stop at the ends, listeners hear of every set, and reads stay within the
 * table when it is empty, missing or swapped for a shorter one.
 */
#include "game/progression/upgradeable_value.h"

#include <climits>

#include <gtest/gtest.h>

#include "game/progression/bag_capacity.h"

namespace {

class UpgradeableValueTest : public testing::Test {
protected:
    game::ItemType wood{.ItemName = "Wood"};
    game::ItemType stone{.ItemName = "Stone"};
    // Each row pairs the value at that level with the price of leaving it: level 0 is worth 10 and
    // costs 5 wood to leave for 15. The last row has nothing to buy.
    game::LevelRequirementList table{"Bag Levels", {{10.0f, &wood, 5}, {15.0f, &stone, 8}, {20.0f, nullptr, 0}}};
    game::BagCapacity value{"Bag Capacity", "", &table};
};

TEST_F(UpgradeableValueTest, StartsAtLevelZeroWithItsValueAndPrice) {
    EXPECT_EQ(value.LevelIndex(), 0);
    EXPECT_FALSE(value.IsMaxLevel());
    EXPECT_FLOAT_EQ(value.Value(), 10.0f);
    EXPECT_FLOAT_EQ(value.NextValue(), 15.0f);
    EXPECT_EQ(value.LevelInfo().RequiredItemType, &wood);
    EXPECT_EQ(value.LevelInfo().RequiredItemCount, 5);
}

TEST_F(UpgradeableValueTest, UpgradeClimbsToTheLastLevelAndStays) {
    value.Upgrade();
    EXPECT_EQ(value.LevelIndex(), 1);
    EXPECT_EQ(value.LevelInfo().RequiredItemType, &stone);

    value.Upgrade();
    // The second of these calls finds the value already at level 2 and must leave it there.
    value.Upgrade();
    EXPECT_EQ(value.LevelIndex(), 2);
    EXPECT_TRUE(value.IsMaxLevel());
    EXPECT_FLOAT_EQ(value.Value(), 20.0f);
    // Nothing lies beyond the last level; asking anyway gives its value rather than reading past it.
    EXPECT_FLOAT_EQ(value.NextValue(), 20.0f);
}

TEST_F(UpgradeableValueTest, SetLevelClampsToTheTable) {
    const struct {
        int requested;
        int stored;
    } cases[] = {{-1, 0}, {INT_MIN, 0}, {1, 1}, {2, 2}, {3, 2}, {INT_MAX, 2}};
    for (const auto& c : cases) {
        value.SetLevel(c.requested);
        EXPECT_EQ(value.LevelIndex(), c.stored) << c.requested;
    }
}

TEST_F(UpgradeableValueTest, EverySetLevelNotifiesWithTheValue) {
    int calls = 0;
    value.OnValueChanged.AddListener([&](game::UpgradeableValue& changed) {
        // The listener is handed the value itself, not a copy, so one listener can tell several
        // values apart.
        EXPECT_EQ(&changed, &value);
        ++calls;
    });

    value.SetLevel(1);
    value.SetLevel(1); // unchanged, still announced
    value.SetLevel(9); // clamped, still announced
    EXPECT_EQ(calls, 3);
}

TEST_F(UpgradeableValueTest, SingleLevelIsAtItsMaximumFromTheStart) {
    // With one row, level 0 is both the first and the last.
    const game::LevelRequirementList single{"Single", {{7.0f, nullptr, 0}}};
    game::BagCapacity only{"Only", "", &single};

    EXPECT_TRUE(only.IsMaxLevel());
    EXPECT_FLOAT_EQ(only.Value(), 7.0f);
    only.Upgrade();
    EXPECT_EQ(only.LevelIndex(), 0);
}

TEST_F(UpgradeableValueTest, EmptyOrMissingTableIsOneLevelWorthNothing) {
    const game::LevelRequirementList empty{"Empty", {}};
    // The cast is needed because a braced list must have one element type, and a bare nullptr does
    // not match &empty.
    for (const game::LevelRequirementList* levels : {&empty, static_cast<const game::LevelRequirementList*>(nullptr)}) {
        game::BagCapacity broken{"Broken", "", levels};
        // Clamping to the last row would give -1 when there are no rows; the level has to stay at
        // 0.
        broken.SetLevel(3);

        EXPECT_EQ(broken.LevelIndex(), 0);
        EXPECT_TRUE(broken.IsMaxLevel());
        EXPECT_FLOAT_EQ(broken.Value(), 0.0f);
        EXPECT_FLOAT_EQ(broken.NextValue(), 0.0f);
        EXPECT_EQ(broken.LevelInfo().RequiredItemType, nullptr);
        EXPECT_EQ(broken.LevelInfo().RequiredItemCount, 0);
    }
}

TEST_F(UpgradeableValueTest, ReadsStayInsideATableThatShrankUnderIt) {
    value.SetLevel(2);
    const game::LevelRequirementList shorter{"Shorter", {{3.0f, nullptr, 0}}};
    // Swapped without SetLevel, so the stored level was chosen for the longer table. The reads
    // have to limit it themselves and use the only row, worth 3.
    value.LevelRequirementList = &shorter;

    EXPECT_FLOAT_EQ(value.Value(), 3.0f);
    EXPECT_TRUE(value.IsMaxLevel());
}

} // namespace
