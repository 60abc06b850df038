/*
 * Checks how a stack feeds the player's bag while the player stands at it: how large each batch
 * is, how many frames lie between batches, and what stops the sending. Enter attaches a bag and a
 * receiver and Exit ends that; in between, CountedStack notes the size and frame of each batch.
 * The fixture has flights booked into the bag, so sent items use up its room.
 */
#include "game/items/item_stack_controller.h"

#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/object.h"
#include "support/transfer_scene.h"

namespace {

using transfer_test::CountedStack;
using transfer_test::TransferScene;
using transfer_test::Vector3;

class ItemStackControllerTest : public TransferScene {
protected:
    ItemStackControllerTest() {
        player.BookFlightsIntoBag();
    }

    transfer_test::Character player = MakeCharacter("Player", Vector3(0.0f));
};

TEST_F(ItemStackControllerTest, SendsAFifthOfWhatCanMoveTenTimesASecond) {
    struct Case {
        const char* what;
        int stack;
        int freeRoom;
        int bagSpace;
        std::vector<int> batches;
    };
    // Each batch is a fifth of what can still move, rounded down but at least 1. From 60 that is
    // 12, leaving 48; then 9, leaving 39; then 7, and so on. With room for 3, a fifth rounds to 0,
    // so ones are sent.
    const Case cases[] = {
        {"a small stack goes one by one", 7, 100, 1, {1, 1, 1, 1, 1, 1, 1}},
        {"a large stack goes by fifths", 60, 100, 1, {12, 9, 7, 6, 5, 4, 3, 2, 2, 2, 1, 1, 1, 1, 1, 1, 1, 1}},
        {"a nearly full bag takes ones until full", 60, 3, 1, {1, 1, 1}},
        {"items of no bag space ignore the capacity", 60, 0, 0, {12, 9, 7, 6, 5, 4, 3, 2, 2, 2, 1, 1, 1, 1, 1, 1, 1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        game::ItemType& item = Item("Plank", c.bagSpace);
        // Measured from the present content, because earlier cases have left their items in the
        // same bag.
        player.bag.capacity = player.bag.GetBagCount() + c.freeRoom;
        CountedStack& stack = MakeStack(item, c.stack);
        Steps(1);
        EXPECT_FALSE(stack.IsEnabled());

        const int start = static_cast<int>(engine::Time::FrameCount());
        stack.Enter(player.bag, player.receiver);
        // 150 steps allow 30 batches, more than the 18 of the longest case, so a batch sent after
        // the end would show up as well.
        Steps(5 * 30);
        stack.Exit(&player.bag, &player.receiver);

        EXPECT_EQ(stack.batches, c.batches);
        ASSERT_FALSE(stack.frames.empty());
        EXPECT_EQ(stack.frames.front(), start + 5);
        for (std::size_t i = 1; i < stack.frames.size(); ++i) {
            EXPECT_EQ(stack.frames[i] - stack.frames[i - 1], 5) << "batch " << i;
        }
        engine::Object::Destroy(stack.GetGameObject());
        Steps(1);
    }
}

TEST_F(ItemStackControllerTest, ExitStopsTheSendingAndNothingIsSentWithoutATarget) {
    game::ItemType& plank = Item("Plank");
    CountedStack& stack = MakeStack(plank, 100);
    stack.Enter(player.bag, player.receiver);
    Steps(10);
    // Batches fall on the fifth and tenth step.
    ASSERT_EQ(stack.batches.size(), 2u);

    // Exit is given no bag or receiver here and must still detach and disable the stack.
    stack.Exit(nullptr, nullptr);
    Steps(20);
    EXPECT_EQ(stack.batches.size(), 2u);
    EXPECT_FALSE(stack.IsAttached());
    EXPECT_FALSE(stack.IsEnabled());
    // What left the stack is in the bag, so stopping loses nothing.
    EXPECT_EQ(stack.count + player.bag.GetItemCount("Plank"), 100);
}

TEST_F(ItemStackControllerTest, AStackWithoutASenderKeepsItsItems) {
    game::ItemType& plank = Item("Plank");
    CountedStack& stack = MakeStack(plank, 100);
    stack.itemSender = nullptr;
    stack.Enter(player.bag, player.receiver);
    Steps(20);
    EXPECT_EQ(stack.count, 100);
    EXPECT_TRUE(stack.batches.empty());
}

} // namespace
