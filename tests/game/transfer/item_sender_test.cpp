/*
 * Checks how an item sender splits a stock into flights, how it paces them and when its routines
 * end. Some tests rest the player on a construction's delivery point and let the transfer start by
 * itself; others start a routine directly between a fake source and a plain receiver. In both
 * cases items leave the player's bag at take-off and reach the receiver on landing. A flight log
 * records both moments with frame and count, and most expectations are built on it.
 */
#include "game/transfer/item_sender.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/object.h"
#include "framework/pooling/scene_object_pool.h"
#include "game/transfer/i_item_transfer.h"
#include "support/test_support.h"
#include "support/transfer_scene.h"

namespace {

using transfer_test::Flight;
using transfer_test::FlightLog;
using transfer_test::TransferScene;
using transfer_test::Vector3;

// A source that holds a bag of items and may be told to stop sending.
class FakeSource final : public engine::Behaviour, public game::IItemTransfer {
public:
    // Has to be set before a transfer starts, since the count and decrease calls dereference it.
    // Source() points it at the player's bag, so several sources can draw on one stock.
    transfer_test::FakeBag* bag = nullptr;
    // Turning this off is how a test ends a running transfer without destroying the source.
    bool available = true;

    [[nodiscard]] int GetItemCount(std::string_view itemName) override { return bag->GetItemCount(itemName); }
    int DecreaseItem(std::string_view itemName, int count) override { return bag->DecreaseItem(itemName, count); }
    [[nodiscard]] bool IsAvailable() override { return available; }
};

// Frames between consecutive take-offs.
std::vector<int> Gaps(const std::vector<Flight>& flights) {
    std::vector<int> gaps;
    // Starts at the second flight, so n flights give n - 1 gaps, and an empty or single-entry log
    // gives none.
    for (std::size_t i = 1; i < flights.size(); ++i) {
        gaps.push_back(flights[i].frame - flights[i - 1].frame);
    }
    return gaps;
}

std::vector<std::string> Names(const std::vector<Flight>& flights) {
    std::vector<std::string> names;
    for (const Flight& flight : flights) {
        names.push_back(flight.item);
    }
    return names;
}

class ItemSenderTest : public TransferScene {
protected:
    game::ItemType& wood = Item("Wood");
    game::ItemType& stone = Item("Stone");
    transfer_test::Character player = MakeCharacter("Player", Vector3(0.0f));

    // The player resting on the delivery point of a construction that wants `wants`.
    Construction DeliverTo(std::vector<transfer_test::FakeRequirement::Want> wants) {
        // The construction stands at the player's own position. The log is attached before the
        // player rests, so the first flight cannot be missed.
        Construction construction = MakeConstruction(Vector3(0.0f), std::move(wants));
        log.Listen(construction.receiver);
        Steps(1);
        player.Rest();
        return construction;
    }

    // A source drawing on the player's bag.
    FakeSource& Source(const std::string& name) {
        auto& source = scene.CreateGameObject(name).AddComponent<FakeSource>();
        source.bag = &player.bag;
        return source;
    }
    // A receiver whose flights are logged.
    game::ItemReceiver& LoggedReceiver(const std::string& name) {
        // A bare receiver without a requirement, so no wanted count limits what is sent to it.
        auto& receiver = scene.CreateGameObject(name).AddComponent<game::ItemReceiver>();
        log.Listen(receiver);
        return receiver;
    }

    FlightLog log;
};

TEST_F(ItemSenderTest, BatchIsAFifthRaisedToOne) {
    struct Case {
        int available;
        int batch;
    };
    // The fifth is truncated, not rounded: 9 / 5 gives 1, 14 / 5 gives 2 and 23 / 5 gives 4. For a
    // single item the division gives 0, which is raised to 1 so that a small stock still empties.
    for (const Case& c : {Case{1, 1}, Case{9, 1}, Case{10, 2}, Case{14, 2}, Case{15, 3}, Case{23, 4}, Case{100, 20}}) {
        EXPECT_EQ(game::ItemSender::BatchSize(c.available), c.batch) << c.available << " available";
    }
}

TEST_F(ItemSenderTest, DeliversAFifthOfTheBagOneFlightEveryEightyMilliseconds) {
    player.bag.IncreaseItem("Wood", 23);
    Construction construction = DeliverTo({{&wood, 40}});
    Steps(100);

    // The batch is worked out again from what is left: 23 sends 4, 19 sends 3, 16 sends 3, 13
    // sends 2, 11 sends 2, and from 9 down each flight carries one. That makes 14 flights and so
    // 13 gaps.
    EXPECT_EQ(log.StartedCounts(), (std::vector<int>{4, 3, 3, 2, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1}));
    // The pause after the flight and the pause at the end of the one-entry pass.
    EXPECT_EQ(Gaps(log.started), std::vector<int>(13, 4));
    EXPECT_EQ(player.bag.GetItemCount("Wood"), 0);
    // Forty wanted less the 23 sent leaves 17.
    EXPECT_EQ(construction.requirement.wants[0].remaining, 17);
    EXPECT_EQ(construction.requirement.wants[0].landed, 23);
}

TEST_F(ItemSenderTest, TwoWantedItemsAlternateWithOneEndOfPassPausePerTwoFlights) {
    player.bag.IncreaseItem("Wood", 10);
    player.bag.IncreaseItem("Stone", 10);
    Construction construction = DeliverTo({{&wood, 40}, {&stone, 40}});
    Steps(20);

    // Guards the copy below, which would run past the end of the log if fewer than six flights had
    // left.
    ASSERT_GE(log.started.size(), 6u);
    const std::vector<Flight> firstSix(log.started.begin(), log.started.begin() + 6);
    EXPECT_EQ(Names(firstSix), (std::vector<std::string>{"Wood", "Stone", "Wood", "Stone", "Wood", "Stone"}));
    // Two frames pass after every flight and two more at the end of a pass. Wood to Stone
    // therefore takes 2 frames, and Stone to the next Wood takes 4.
    EXPECT_EQ(Gaps(firstSix), (std::vector<int>{2, 4, 2, 4, 2}));
    EXPECT_EQ(firstSix[0].count, 2);
    EXPECT_EQ(firstSix[1].count, 2);
    // Each item has its own batch size: after the first flight 8 Wood are left, and 8 / 5 gives 1.
    EXPECT_EQ(firstSix[2].count, 1);
    Steps(100);
    EXPECT_EQ(construction.requirement.wants[0].landed, 10);
    EXPECT_EQ(construction.requirement.wants[1].landed, 10);
}

TEST_F(ItemSenderTest, NeverSendsMoreThanIsWanted) {
    player.bag.IncreaseItem("Wood", 50);
    Construction construction = DeliverTo({{&wood, 3}});
    Steps(100);

    // The fifth is taken from the smaller of stock and want. With 50 in the bag and 3 wanted, 3 /
    // 5 is raised to 1, so three single flights leave instead of one flight of three.
    EXPECT_EQ(log.StartedCounts(), (std::vector<int>{1, 1, 1}));
    EXPECT_EQ(player.bag.GetItemCount("Wood"), 47);
    EXPECT_EQ(construction.requirement.wants[0].remaining, 0);
    EXPECT_EQ(construction.requirement.wants[0].landed, 3);
    // A destination that wants nothing more is polled until the character leaves.
    EXPECT_TRUE(player.delivering.IsTransferring());
}

TEST_F(ItemSenderTest, ItemsTransferSendsWhileTheSourceIsAvailableAndPassesTheValueThrough) {
    FakeSource& source = Source("Source");
    player.bag.IncreaseItem("Wood", 12);
    player.bag.IncreaseItem("Stone", 1);
    game::ItemReceiver& receiver = LoggedReceiver("Market");
    std::vector<engine::Component*> values;
    receiver.OnItemReceiveEndEvent().AddListener(
        [&values](game::ItemSender*, const game::ItemType&, int, engine::Component* value) { values.push_back(value); });

    const engine::RoutineHandle handle =
        player.sender.StartItemsTransfer(receiver, source, {&wood, &stone}, &player.receiver);
    // The first flight leaves in the start call and the others 2 and 6 frames later, so six steps
    // let exactly three take off before the source is switched off.
    Steps(6);
    source.available = false;
    // Long enough for the flights already in the air to land. Ending the routine stops new
    // take-offs but does not cancel those flights, so three values still arrive.
    Steps(40);

    EXPECT_EQ(Names(log.started), (std::vector<std::string>{"Wood", "Stone", "Wood"}));
    // 12 Wood send 2, the single Stone sends 1, and the remaining 10 Wood send 2 again, which
    // leaves the 8 checked at the end.
    EXPECT_EQ(log.StartedCounts(), (std::vector<int>{2, 1, 2}));
    EXPECT_FALSE(runtime.Routines().IsRunning(handle));
    EXPECT_EQ(values, std::vector<engine::Component*>(3, &player.receiver));
    EXPECT_EQ(player.bag.GetItemCount("Wood"), 8);
}

TEST_F(ItemSenderTest, OneItemTransferEmptiesTheSourceAndKeepsPolling) {
    FakeSource& source = Source("Source");
    player.bag.IncreaseItem("Wood", 6);
    game::ItemReceiver& receiver = LoggedReceiver("Storage");

    const engine::RoutineHandle handle = player.sender.StartItemsTransfer(receiver, source, wood, nullptr);
    Steps(60);

    // 6 / 5 gives 1, and so does every smaller stock, so six flights carry one item each.
    EXPECT_EQ(log.StartedCounts(), std::vector<int>(6, 1));
    EXPECT_EQ(log.landed.size(), 6u);
    // An empty source does not end the routine while it is still available. Whoever starts such a
    // transfer has to stop it.
    EXPECT_TRUE(runtime.Routines().IsRunning(handle));
}

TEST_F(ItemSenderTest, ARoutineEndsWithoutTakingMoreOnceItsSourceOrReceiverIsGone) {
    FakeSource& source = Source("Source");
    FakeSource& otherSource = Source("Other Source");
    player.bag.IncreaseItem("Wood", 100);
    game::ItemReceiver& receiver = LoggedReceiver("Storage");

    const engine::RoutineHandle toGone = player.sender.StartItemsTransfer(receiver, source, wood, nullptr);
    engine::Object::Destroy(source.GetGameObject());
    Steps(10);
    EXPECT_FALSE(runtime.Routines().IsRunning(toGone));
    // Baseline for the last check. The second routine draws on the same bag through the other
    // source, so any drop from here on is its doing.
    const int afterSourceGone = player.bag.GetItemCount("Wood");

    const engine::RoutineHandle fromOther = player.sender.StartItemsTransfer(receiver, otherSource, wood, nullptr);
    // Read before any step, because the first batch is taken inside the start call. The receiver
    // is destroyed straight after, and the bag must then stay at this value.
    const int afterFirstFlight = player.bag.GetItemCount("Wood");
    engine::Object::Destroy(receiver.GetGameObject());
    Steps(10);
    EXPECT_FALSE(runtime.Routines().IsRunning(fromOther));
    EXPECT_EQ(player.bag.GetItemCount("Wood"), afterFirstFlight);
    // Proves that the second routine really sent something, without which the unchanged count
    // above would show nothing.
    EXPECT_LT(afterFirstFlight, afterSourceGone);
}

TEST_F(ItemSenderTest, WithoutAFlyingItemTheItemsAreHandedOverAtOnce) {
    test_support::LogCapture capture;
    player.sender.transfaredItemTemplate = {};
    game::ItemReceiver& receiver = LoggedReceiver("Storage");

    player.sender.SendItem(receiver, wood, 5, nullptr);

    // No frame has been stepped, so take-off and landing both carry frame 0: the items arrive
    // within the SendItem call itself.
    EXPECT_EQ(log.started, (std::vector<Flight>{{0, "Wood", 5}}));
    EXPECT_EQ(log.landed, log.started);
    EXPECT_TRUE(capture.Has(engine::LogLevel::Error, {"flying item template"}));
}

TEST_F(ItemSenderTest, FlyingItemsAreReusedOnceAsManyAsAreInTheAirExist) {
    player.bag.IncreaseItem("Wood", 400);
    Construction construction = DeliverTo({{&wood, 400}});
    Steps(400);

    // The whole stock has to have landed, so that the pool is inspected after a complete run and
    // not halfway through it.
    ASSERT_EQ(construction.requirement.wants[0].landed, 400);
    // The pool sits on a child of the player that is found by name. The pointer stays null if
    // there is no such child, and the assertion below stops the test before it is used.
    engine::GameObject* holder = nullptr;
    for (engine::Transform* child : player.root.GetTransform().Children()) {
        if (child->GetGameObject().Name() == "Flying Items") {
            holder = &child->GetGameObject();
        }
    }
    ASSERT_NE(holder, nullptr);
    const Quillon::SceneObjectPool::Pool* pool =
        holder->GetComponent<Quillon::SceneObjectPool>()->GetPool("Flying Items");
    ASSERT_NE(pool, nullptr);
    // A flight lasts 0.4 s and they leave at least 0.08 s apart: never more than six in the air.
    EXPECT_LE(pool->InstanceCount, 6);
    // 400 items go out in 27 flights, starting with 80, 64 and 51. With more than 20 flights and
    // at most six instances, the flying items must have been reused.
    EXPECT_GT(log.started.size(), 20u);
}

} // namespace
