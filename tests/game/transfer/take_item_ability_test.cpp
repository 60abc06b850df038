/*
 * Tests how a storage stack sends items to a character standing on its take-items point. Storage
 * builds a stack with such a point, the character is placed there, and its first Rest attaches the
 * stack to it. From then on the stack sends by itself as time is stepped, until the character
 * leaves, reaches another stack's point or the point is switched off.
 */
#include "game/transfer/take_item_ability.h"

#include <gtest/gtest.h>

#include "game/items/item_collector.h"
#include "support/transfer_scene.h"

namespace {

using transfer_test::CountedStack;
using transfer_test::TransferScene;
using transfer_test::Vector3;

constexpr Vector3 Away{20.0f, 0.0f, 0.0f};

// A collector that only counts its "Bag is full!" notices.
class CountingCollector final : public game::ItemCollector {
public:
    int fullNotices = 0;
    [[nodiscard]] bool IsAvailable(const game::CollectibleItem& /*collectibleItem*/) const override { return true; }
    void OnCapacityFull() override { ++fullNotices; }
};

class TakeItemAbilityTest : public TransferScene {
protected:
    // The ability reaches the bag through the collector, so both references must be set before a
    // test lets the character rest.
    TakeItemAbilityTest() {
        player.BookFlightsIntoBag();
        collector.bagController = player.bag.SelfRef<game::CharacterBagController>();
        player.taking.itemCollector = collector.SelfRef<game::ItemCollector>();
        Steps(1);
    }

    // A storage whose take-items point sits on it.
    CountedStack& Storage(const Vector3& at, int count) {
        CountedStack& stack = MakeStack(plank, count, at);
        // Remembers the point of the latest call, so a test with two storages can switch off just
        // the second one's point this way.
        lastPoint = &MakeStopPoint(game::StopPointType::TakeItems, at, &stack.GetTransform()).root;
        return stack;
    }

    game::ItemType& plank = Item("Plank");
    transfer_test::Character player = MakeCharacter("Player", Away);
    CountingCollector& collector = player.root.AddComponent<CountingCollector>();
    engine::GameObject* lastPoint = nullptr;
};

TEST_F(TakeItemAbilityTest, TheStackSendsFromTheFirstRestUntilTheCharacterLeavesItsPoint) {
    CountedStack& stack = Storage(Vector3(0.0f), 100);
    player.PlaceAt(Vector3(0.0f));
    Steps(2);
    EXPECT_FALSE(stack.IsAttached());

    player.Rest();
    Steps(10);
    EXPECT_EQ(stack.batches.size(), 2u);
    // Moving about inside the point keeps the items coming.
    player.Move();
    Steps(10);
    EXPECT_EQ(stack.batches.size(), 4u);

    player.PlaceAt(Away);
    Steps(20);
    EXPECT_FALSE(stack.IsAttached());
    EXPECT_EQ(stack.batches.size(), 4u);
    // Nothing is lost or doubled on the way: what the stack gave up and what the bag gained still
    // add up to the 100 it began with.
    EXPECT_EQ(stack.count + player.bag.GetItemCount("Plank"), 100);
}

TEST_F(TakeItemAbilityTest, SteppingOntoAnotherStacksPointHandsTheCharacterOver) {
    CountedStack& first = Storage(Vector3(0.0f), 100);
    CountedStack& second = Storage(Vector3(1.5f, 0.0f, 0.0f), 100);
    player.PlaceAt(Vector3(-0.5f, 0.0f, 0.0f));
    Steps(2);
    player.Rest();
    Steps(5);
    EXPECT_TRUE(first.IsAttached());

    player.Move();
    // The points are 1.5 apart, so 0.75 lies midway and inside both. The first stack is dropped on
    // arrival here, before any new rest, and the second attaches at the next Rest.
    player.PlaceAt(Vector3(0.75f, 0.0f, 0.0f));
    Steps(2);
    EXPECT_FALSE(first.IsAttached());
    player.Rest();
    EXPECT_TRUE(second.IsAttached());

    // Leaving the first point, no longer the engaged one, leaves the second stack sending.
    player.PlaceAt(Vector3(2.0f, 0.0f, 0.0f));
    Steps(2);
    EXPECT_TRUE(second.IsAttached());
    player.PlaceAt(Away);
    Steps(2);
    EXPECT_FALSE(second.IsAttached());
}

TEST_F(TakeItemAbilityTest, AFullBagIsToldOfWhenTheCharacterComesToRest) {
    player.bag.capacity = 5;
    // Five stones fill the capacity of 5 exactly, so there is no room for even one plank.
    player.bag.IncreaseItem("Stone", 5);
    CountedStack& stack = Storage(Vector3(0.0f), 100);
    player.PlaceAt(Vector3(0.0f));
    Steps(2);
    player.Rest();
    Steps(20);

    // Twenty steps at rest still give one notice: it belongs to coming to rest and is not repeated
    // while the character waits.
    EXPECT_EQ(collector.fullNotices, 1);
    EXPECT_TRUE(stack.batches.empty());
}

TEST_F(TakeItemAbilityTest, AStoragePointSwitchedOffUnderTheCharacterStopsItsStack) {
    CountedStack& stack = Storage(Vector3(0.0f), 100);
    player.PlaceAt(Vector3(0.0f));
    Steps(2);
    player.Rest();
    Steps(5);
    ASSERT_TRUE(stack.IsAttached());

    // The character does not move, so the detaching can come only from the point going inactive
    // under it.
    lastPoint->SetActive(false);
    Steps(1);
    EXPECT_FALSE(stack.IsAttached());
}

} // namespace
