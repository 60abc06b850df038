/*
 * Checks a component on the player that passes item calls and events through to a separate
 * BagController. The fixture builds the bag with its item list and capacity, then adds the
 * character's component, which reaches the bag without being wired to it here. One test leaves the
 * bag out and expects zeros instead of a failure.
 */
#include "game/items/main_character_bag_controller.h"

#include <vector>

#include <gtest/gtest.h>

#include "support/game_record_scene.h"
#include "game/progression/bag_capacity.h"

namespace {

using game::MainCharacterBagController;

class MainCharacterBagControllerTest : public testing::Test {
protected:
    // A test that wants a bag calls this before AddCharacterBag; until then bag is null.
    void CreateBag() {
        world.CreateOwner({}, [this] {
            bag = &world.scene.CreateGameObject("Bag").AddComponent<game::BagController>();
            bag->itemList = &items;
            bag->capacity = &capacity;
        });
    }

    MainCharacterBagController& AddCharacterBag() {
        return world.scene.CreateGameObject("Player").AddComponent<MainCharacterBagController>();
    }

    // Two units of space per item keep the item count and the used space apart in the checks.
    game::ItemType wood{.ItemName = "Wood", .BagSpace = 2};
    // This list, the levels and the capacity hold addresses of members above them. They are
    // declared before world, so they outlive the scene that uses them.
    game::ItemList items{{&wood}};
    // Level 0 gives 10. Level 1 gives 15.5, which is reported as 15, so the fraction is cut off
    // and not rounded up.
    game::LevelRequirementList levels{"Bag Levels", {{10.0f, &wood, 5}, {15.5f, nullptr, 0}}};
    game::BagCapacity capacity{"Bag Capacity", "", &levels};
    items_test::GameRecordScene world;
    game::BagController* bag = nullptr;
};

TEST_F(MainCharacterBagControllerTest, ActsOnThePlayersBag) {
    CreateBag();
    MainCharacterBagController& character = AddCharacterBag();

    EXPECT_EQ(character.IncreaseItem("Wood", 3), 3);
    EXPECT_EQ(character.DecreaseItem("Wood", 1), 1);

    EXPECT_EQ(bag->GetItemCount("Wood"), 2);
    EXPECT_TRUE(character.HasItem("Wood"));
    EXPECT_EQ(character.GetItemCount("Wood"), 2);
    // Three in and one out leave 2 items of 2 units, so 4 are used and 10 - 4 = 6 remain.
    EXPECT_EQ(character.GetBagCount(), 4);
    EXPECT_EQ(character.GetCapacity(), 10);
    EXPECT_EQ(character.GetRemainingCapacity(), 6);
}

TEST_F(MainCharacterBagControllerTest, PassesTheBagsEventsOnWhileEnabled) {
    CreateBag();
    MainCharacterBagController& character = AddCharacterBag();
    std::vector<game::ItemData*> changed;
    std::vector<int> capacities;
    character.OnChangedItemDataEvent().AddListener([&](game::ItemData* entry) { changed.push_back(entry); });
    character.OnCapacityChangedEvent().AddListener([&](int value) { capacities.push_back(value); });

    bag->IncreaseItem("Wood", 1);
    capacity.SetLevel(1);
    // From here the bag and its capacity still change, but neither listener may hear of it, so
    // both lists end with one entry.
    character.SetEnabled(false);
    bag->IncreaseItem("Wood", 1);
    capacity.SetLevel(0);

    EXPECT_EQ(changed, (std::vector<game::ItemData*>{bag->GetItemData("Wood")}));
    EXPECT_EQ(capacities, (std::vector<int>{15}));
}

TEST_F(MainCharacterBagControllerTest, WithoutABagItIsEmptyAndTakesNothing) {
    MainCharacterBagController& character = AddCharacterBag();

    EXPECT_EQ(character.IncreaseItem("Wood", 3), 0);
    EXPECT_EQ(character.DecreaseItem("Wood", 3), 0);
    EXPECT_FALSE(character.HasItem("Wood"));
    EXPECT_EQ(character.GetItemCount("Wood"), 0);
    EXPECT_EQ(character.GetCapacity(), 0);
    EXPECT_EQ(character.GetRemainingCapacity(), 0);
    EXPECT_EQ(character.GetBagCount(), 0);
}

} // namespace
