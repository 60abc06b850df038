/*
 * Follows an item from the ground into the player's bag: touch, flight, then the count on arrival.
 * ItemSession supplies the player, bag, collector and displays; the tests drop items beside the
 * player, step until they fly, let them land and read the bag, notices and capacity text. Items in
 * the air are weighed against the capacity together with what the bag holds. Flights announced by
 * the item receiver take a second path and are counted at take-off.
 */
#include "game/items/main_character_item_collector.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "item_world.h"

namespace {

using items_test::ItemSession;
using items_test::Vector3;
using Notices = std::vector<std::string>;

// Both points lie half a unit from the origin, on opposite sides, within the collector's reach.
constexpr Vector3 Near{0.5f, 0.0f, 0.0f};
constexpr Vector3 AlsoNear{-0.5f, 0.0f, 0.0f};

class MainCharacterItemCollectorTest : public items_test::ItemWorldTest {
protected:
    // Steps a little past the flight time, so an item already in the air has arrived afterwards.
    void Land(ItemSession& world) { world.StepSeconds(items_test::FlightSeconds + 0.1f); }
};

TEST_F(MainCharacterItemCollectorTest, ATouchedItemFliesInAndAddsOneToTheBag) {
    ItemSession world(design);
    game::CollectibleItem& item = world.Drop(design.wood, Near);
    world.Steps(1);
    ASSERT_TRUE(item.IsFlying());
    EXPECT_EQ(world.collector->ComingCount(), 1);
    EXPECT_EQ(world.bag->GetItemCount("Wood"), 0) << "counted on arrival";

    Land(world);

    EXPECT_EQ(world.bag->GetItemCount("Wood"), 1);
    EXPECT_EQ(world.collector->ComingCount(), 0);
    EXPECT_EQ(world.Notices(), Notices{"+1"});
    EXPECT_EQ(world.capacityDisplay->text->GetText(), "1/10");
    EXPECT_EQ(haptics->Played(), std::vector<engine::HapticPattern>{engine::HapticPattern::LightTap});
}

TEST_F(MainCharacterItemCollectorTest, AnItemAlreadyFlyingInCountsAgainstTheCapacity) {
    ItemSession world(design);
    world.bag->IncreaseItem("Wood", 9);
    // This one still fits: 0 coming + 9 held + 1 new makes 10, which is not above the capacity.
    game::CollectibleItem& first = world.Drop(design.wood, Near);
    world.Steps(1);
    ASSERT_TRUE(first.IsFlying());

    // 10 < 1 + 9 + 1
    game::CollectibleItem& second = world.Drop(design.stone, AlsoNear);
    world.Steps(1);

    EXPECT_EQ(world.Notices(), Notices{"Bag is full!"});
    EXPECT_FALSE(second.IsFlying());
    Land(world);
    // The nine held plus the first wood; the stone refused during the flight has not slipped in.
    EXPECT_EQ(world.bag->GetCount(), 10);
    EXPECT_EQ(world.bag->GetItemCount("Stone"), 0);
}

TEST_F(MainCharacterItemCollectorTest, AFullBagLeavesTheItemReadyOnTheGroundUntilThereIsRoom) {
    ItemSession world(design);
    world.bag->IncreaseItem("Wood", 10);
    game::CollectibleItem& item = world.Drop(design.stone, Near);
    game::CollectibleItem& other = world.Drop(design.stone, AlsoNear);
    world.Steps(2);

    EXPECT_TRUE(item.IsReady());
    EXPECT_FALSE(item.IsFlying());
    EXPECT_TRUE(item.circle->ActiveSelf());
    EXPECT_TRUE(other.IsReady());
    // Two refusals, one notice: the newer replaces the older.
    EXPECT_EQ(world.Notices(), Notices{"Bag is full!"});

    // Frees two units, enough for both stones.
    world.bag->DecreaseItem("Wood", 2);
    // Moving away and back makes the collector leave the items and touch them anew. Each move gets
    // its own step, as without the one in between the two moves would cancel out.
    world.player->GetTransform().SetPosition(Vector3(0.0f, 0.0f, 5.0f));
    world.Steps(1);
    world.player->GetTransform().SetPosition(Vector3(0.0f));
    world.Steps(1);
    Land(world);
    EXPECT_EQ(world.bag->GetItemCount("Stone"), 2);
}

// One row of the coin test: wood held, wood still in the air, the capacity level set afterwards,
// and whether the coin is taken. Level 0 holds 10 and level 1 holds 8, so the rows compare 10 < 0
// + 10 + 0, 10 < 1 + 9 + 0 and 8 < 0 + 10 + 0; only the last is true and refuses the coin.
struct CoinCase {
    const char* name;
    int woodInBag;
    int woodFlying;
    int capacityLevel;
    bool taken;
};

// Coins take no bag space, so only a bag already over its capacity refuses them.
TEST_F(MainCharacterItemCollectorTest, AnItemOfNoBagSpaceIsRefusedOnlyOverCapacity) {
    const CoinCase cases[] = {
        {"full", 10, 0, 0, true},
        {"full with one flying", 9, 1, 0, true},
        {"over capacity", 10, 0, 1, false},
    };
    for (const CoinCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The design is shared by all the cases, so the level one case sets must not reach the
        // next.
        design.capacity.SetLevel(0);
        // A fresh store per case: each session saves its record when it ends.
        test_support::ScopedPreferenceStore caseStore;
        ItemSession world(design);
        world.bag->IncreaseItem("Wood", c.woodInBag);
        for (int i = 0; i < c.woodFlying; ++i) {
            world.Drop(design.wood, Near);
        }
        // Lets the wood take off before the capacity changes and the coin appears.
        world.Steps(1);
        // Lowered after the wood is in, which is how ten units come to sit in a bag of eight.
        design.capacity.SetLevel(c.capacityLevel);
        game::CollectibleItem& coin = world.Drop(design.coin, AlsoNear);
        world.Steps(1);

        EXPECT_EQ(coin.IsFlying(), c.taken);
        Land(world);
        EXPECT_EQ(world.bag->GetItemCount("Coin"), c.taken ? 1 : 0);
    }
}

TEST_F(MainCharacterItemCollectorTest, ASecondCollectorTouchingAFlyingItemGetsNothing) {
    ItemSession world(design);
    engine::GameObject& other = world.scene.CreateGameObject("Other");
    // A second controller, but it leads to the same player's bag, so either collector's catch ends
    // up in world.bag.
    auto& otherBag = other.AddComponent<game::MainCharacterBagController>();
    game::MainCharacterItemCollector& second = world.AddCollector(other, otherBag);
    world.Steps(1);

    game::CollectibleItem& item = world.Drop(design.wood, Near);
    world.Steps(1);

    ASSERT_TRUE(item.IsFlying());
    // The sum is checked because it does not matter which collector wins, just that one of them
    // does.
    EXPECT_EQ(world.collector->ComingCount() + second.ComingCount(), 1);
    // Both volumes still overlap it while it flies; the loser keeps its count at 0 frame after frame.
    world.Steps(3);
    EXPECT_EQ(world.collector->ComingCount() + second.ComingCount(), 1);
    Land(world);
    EXPECT_EQ(world.bag->GetItemCount("Wood"), 1);
    EXPECT_EQ(world.collector->ComingCount() + second.ComingCount(), 0);
}

TEST_F(MainCharacterItemCollectorTest, ItemsCollectedWhileTheCharacterRunsLandOnIt) {
    ItemSession world(design);
    game::CollectibleItem& item = world.Drop(design.wood, Near);
    world.Steps(1);
    ASSERT_TRUE(item.IsFlying());

    Vector3 at(0.0f);
    // The player moves before each step, so the flight has to chase a target that is never where
    // it was a frame ago.
    while (item.IsFlying()) {
        at += Vector3(0.0f, 0.0f, 0.1f);
        world.player->GetTransform().SetPosition(at);
        world.Steps(1);
    }

    // Guards the test itself: at 0.1 a step, the flight must have lasted long enough for the
    // player to get well away from the start.
    EXPECT_GT(at.z, 1.0f);
    EXPECT_EQ(item.GetTransform().Position(), at) << "placed on the collector at arrival";
    EXPECT_EQ(world.bag->GetItemCount("Wood"), 1);
}

TEST_F(MainCharacterItemCollectorTest, AFlightToThePlayerIsCountedAtTakeOff) {
    ItemSession world(design);
    world.bag->IncreaseItem("Wood", 2);
    world.Steps(1);

    // No step runs between this call and the checks, so the count, the notice and the display must
    // all change within the call. Two wood and three stone give 5 of 10.
    world.receiver->OnReceiveStart(nullptr, design.stone, 3, nullptr);
    EXPECT_EQ(world.bag->GetItemCount("Stone"), 3);
    EXPECT_EQ(world.Notices(), Notices{"+3"});
    EXPECT_EQ(world.capacityDisplay->text->GetText(), "5/10");

    // Another flight of the same size would no longer fit (10 < 3 + 8): the player is told.
    world.receiver->OnReceiveStart(nullptr, design.stone, 3, nullptr);
    EXPECT_EQ(world.bag->GetCount(), 8);
    EXPECT_EQ(world.Notices(), (Notices{"+3", "+3", "Bag is full!"}));
}

TEST_F(MainCharacterItemCollectorTest, UnwiredItHearsTheReceiverOfItsCharacter) {
    ItemSession world(design);
    engine::GameObject& other = world.scene.CreateGameObject("Other");
    auto& otherBag = other.AddComponent<game::MainCharacterBagController>();
    auto& otherReceiver = other.AddComponent<game::ItemReceiver>();
    game::MainCharacterItemCollector& second = world.AddCollector(other, otherBag);
    // Cleared before the first step, so the collector must look for a receiver itself and should
    // settle on the one on Other, not the player's.
    second.itemReceiver.Reset();
    world.Steps(1);

    otherReceiver.OnReceiveStart(nullptr, design.wood, 2, nullptr);

    EXPECT_EQ(second.itemReceiver.Get(), &otherReceiver);
    EXPECT_EQ(world.bag->GetItemCount("Wood"), 2);
}

TEST_F(MainCharacterItemCollectorTest, TheCapacityDisplayFollowsTheBag) {
    ItemSession world(design);
    world.Steps(1);
    EXPECT_EQ(world.capacityDisplay->text->GetText(), "0/10");

    world.bag->IncreaseItem("Stone", 4);
    EXPECT_EQ(world.capacityDisplay->text->GetText(), "4/10");
    design.capacity.SetLevel(1);
    // A smaller capacity changes the second number but removes nothing from the bag.
    EXPECT_EQ(world.capacityDisplay->text->GetText(), "4/8");

    world.collector->SetEnabled(false);
    world.bag->IncreaseItem("Stone", 1);
    // The bag now holds 5, but a disabled collector no longer updates the text.
    EXPECT_EQ(world.capacityDisplay->text->GetText(), "4/8");
    design.capacity.SetLevel(0);
}

} // namespace
