/*
 * Covers the bar that keeps one counter per kind of item in the bag. When the scene starts the bar
 * reads the saved bag, and afterwards it follows the bag's changes while it is enabled, adding
 * counters by display order and updating their text. Create must run first in each test, because
 * it builds the bag and the bar from the given contents and steps the frame in which the bar reads
 * them.
 */
#include "game/screens/item_displays.h"

#include <cstddef>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/progression/bag_capacity.h"
#include "hud_scene.h"
#include "support/game_record_scene.h"
#include "support/test_support.h"

namespace {

// A counter with its label and an effect that counts its plays.
engine::Template CounterTemplate() {
    return {"Counter", [](engine::GameObject& root) {
                root.AddComponent<engine::RectTransform>();
                auto& display = root.AddComponent<game::ItemDisplay>();
                root.AddComponent<hud_test::CountingEffect>();
                // The label is a child of the counter, while the effect sits on the root next to
                // the ItemDisplay; Plays relies on that.
                engine::GameObject& label = root.GetScene().CreateGameObject("Count", &root.GetTransform());
                display.countText = label.AddComponent<engine::Text>().SelfRef<engine::Text>();
            }};
}

class ItemDisplaysTest : public testing::Test {
protected:
    // `held` becomes the saved bag. The bag and the bar are built in the callback that goes to
    // CreateOwner along with that record, and the pointers to them are valid once Create returns.
    void Create(std::vector<game::ItemData> held) {
        game::GameData record;
        record.Bag.Items = std::move(held);
        world.CreateOwner(std::move(record), [this] {
            bag = &world.scene.CreateGameObject("Bag").AddComponent<game::BagController>();
            bag->itemList = &items;
            bag->capacity = &capacity;
            engine::GameObject& object = world.scene.CreateGameObject("Item Bar");
            object.AddComponent<engine::RectTransform>();
            bar = &object.AddComponent<game::ItemDisplays>();
            bar->displayTemplate = CounterTemplate();
        });
        // The bar reads the saved bag when the scene starts.
        world.runtime.Step(hud_test::Frame);
    }

    // Item name and label of each counter, in the bar's order.
    [[nodiscard]] std::vector<std::string> Bar() const {
        // Walks the children in the order they have on screen, which is what display order
        // affects, and not the list from Displays().
        std::vector<std::string> shown;
        const engine::Transform& transform = bar->GetTransform();
        for (std::size_t k = 0; k < transform.ChildCount(); ++k) {
            const auto* display = transform.GetChild(k).GetGameObject().GetComponent<game::ItemDisplay>();
            shown.push_back(display->Item()->ItemName + " " + display->countText->GetText());
        }
        return shown;
    }
    [[nodiscard]] static int Plays(const game::ItemDisplay& display) {
        return display.GetGameObject().GetComponent<hud_test::CountingEffect>()->plays;
    }

    game::ItemType wood{.ItemIcon = "wood", .ItemName = "Wood", .DisplayOrder = 0};
    game::ItemType stone{.ItemIcon = "stone", .ItemName = "Stone", .DisplayOrder = 1};
    game::ItemType coin{.ItemIcon = "coin", .ItemName = "Coin", .BagSpace = 0, .DisplayOrder = 2};
    game::ItemList items{{&wood, &stone, &coin}};
    game::LevelRequirementList levels{"Bag", {{50.0f, nullptr, 0}}};
    game::BagCapacity capacity{"Bag Capacity", "", &levels};
    // Declared after the catalogue and levels so that it is destroyed first: the bag and the bar
    // hold pointers into them.
    items_test::GameRecordScene world;
    game::BagController* bag = nullptr;
    game::ItemDisplays* bar = nullptr;
};

TEST_F(ItemDisplaysTest, TheSavedBagGetsACounterPerEntryWhenTheSceneStarts) {
    // Filled in by hand because no ItemType exists for "Shell", and the catalogue in `items` does
    // not list it either.
    game::ItemData lost;
    lost.ItemName = "Shell";
    lost.Count = 4;
    Create({game::ItemData(wood, 3), lost, game::ItemData(coin, 0)});

    // The kind that left the catalogue has nothing to show.
    EXPECT_EQ(Bar(), (std::vector<std::string>{"Wood 3", "Coin 0"}));
    // Three entries were saved and two counters exist: Shell is dropped, while Coin keeps its
    // place although its count is 0.
    ASSERT_EQ(bar->Displays().size(), 2u);
    // Writing the first text already plays the effect once.
    EXPECT_EQ(Plays(*bar->Displays()[0]), 1);
}

TEST_F(ItemDisplaysTest, ANewKindGetsItsCounterAtItsDisplayOrder) {
    Create({game::ItemData(wood, 3), game::ItemData(coin, 7)});

    // Stone has display order 1, so its counter goes in between Wood at 0 and Coin at 2 and not at
    // the end.
    bag->IncreaseItem("Stone", 2);

    EXPECT_EQ(Bar(), (std::vector<std::string>{"Wood 3", "Stone 2", "Coin 7"}));
    EXPECT_EQ(bar->Displays().size(), 3u);
}

TEST_F(ItemDisplaysTest, AnOrderBeyondTheLastCounterGoesToTheEnd) {
    Create({});

    // Coin asks for place 2 in an empty bar and simply becomes the last counter. Wood, with order
    // 0, then goes in front of it.
    bag->IncreaseItem("Coin", 1);
    bag->IncreaseItem("Wood", 1);

    EXPECT_EQ(Bar(), (std::vector<std::string>{"Wood 1", "Coin 1"}));
}

TEST_F(ItemDisplaysTest, AnEmptiedKindKeepsItsCounterShowingZero) {
    Create({game::ItemData(wood, 3)});
    // Kept to prove that the same counter survives; a new one with the same text would pass the
    // check on the label alone.
    const game::ItemDisplay* counter = bar->Displays()[0].Get();

    bag->DecreaseItem("Wood", 3);
    world.runtime.Step(hud_test::Frame);

    EXPECT_EQ(Bar(), (std::vector<std::string>{"Wood 0"}));
    EXPECT_EQ(bar->Displays()[0].Get(), counter);
    // One play for the "3" at the start and one for the "0".
    EXPECT_EQ(Plays(*counter), 2);
}

TEST_F(ItemDisplaysTest, FollowsTheBagOnlyWhileEnabled) {
    Create({game::ItemData(wood, 3)});

    bar->SetEnabled(false);
    bag->IncreaseItem("Wood", 1);
    bag->IncreaseItem("Stone", 1);
    // The bag now holds 4 Wood and 1 Stone, but the disabled bar neither updates its label nor
    // adds a counter.
    EXPECT_EQ(Bar(), (std::vector<std::string>{"Wood 3"}));

    bar->SetEnabled(true);
    bag->IncreaseItem("Wood", 1);
    // The label takes the bag's own count, 3 + 1 + 1 = 5, so the change missed while disabled is
    // made up for. Stone still has no counter, because enabling the bar does not read the whole
    // bag again.
    EXPECT_EQ(Bar(), (std::vector<std::string>{"Wood 5"}));
}

TEST_F(ItemDisplaysTest, ATemplateWithoutACounterShowsNothingAndIsLogged) {
    test_support::LogCapture log;
    Create({});
    // Swapped after Create, which is harmless with an empty bag since no counter has been built
    // yet.
    bar->displayTemplate = {"Empty", [](engine::GameObject&) {}};

    bag->IncreaseItem("Wood", 1);
    // Gives the object built from the useless template a frame to disappear, so the child count
    // below can be zero.
    world.runtime.Step(hud_test::Frame);

    EXPECT_TRUE(bar->Displays().empty());
    EXPECT_EQ(bar->GetTransform().ChildCount(), 0u);
    EXPECT_TRUE(log.Has(engine::LogLevel::Error, {"Empty"}));
}

} // namespace
