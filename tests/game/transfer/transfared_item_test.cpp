/*
 * Tests the flight of one batch of items from a sender to a receiver. SendItem raises the
 * receiver's start event at once and puts a flying object in the scene; stepping time moves it
 * along an arc until the end event reports the landing. The log keeps the step, item name and
 * count of both events, while the fixture's own listeners keep the sender and value passed with
 * them, so that a test can see what became of those references during the flight.
 */
#include "game/transfer/transfared_item.h"

#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/object.h"
#include "support/transfer_scene.h"

namespace {

using transfer_test::Flight;
using transfer_test::FlightLog;
using transfer_test::TransferScene;
using transfer_test::Vector3;

class TransfaredItemTest : public TransferScene {
protected:
    TransfaredItemTest() {
        log.Listen(receiver);
        receiver.OnItemReceiveStartEvent().AddListener(
            [this](game::ItemSender* from, const game::ItemType&, int, engine::Component* value) {
                startSender = from;
                startValue = value;
            });
        receiver.OnItemReceiveEndEvent().AddListener(
            [this](game::ItemSender* from, const game::ItemType&, int, engine::Component* value) {
                endSender = from;
                endValue = value;
            });
    }

    // Whichever flying item is in the air now; null when none is.
    [[nodiscard]] engine::GameObject* FlyingObject() const {
        std::vector<engine::GameObject*> roots;
        scene.GetRootObjects(roots);
        for (engine::GameObject* root : roots) {
            const auto* flying = root->GetComponent<game::TransfaredItem>();
            // Having the component is not enough, since an object may carry it without being in
            // the air.
            if (flying != nullptr && flying->IsFlying()) {
                return root;
            }
        }
        return nullptr;
    }

    game::ItemType& wood = Item("Wood");
    transfer_test::Character player = MakeCharacter("Player", Vector3(0.0f));
    game::ItemReceiver& receiver = MakeReceiver(Vector3(4.0f, 0.0f, 0.0f));
    FlightLog log;
    game::ItemSender* startSender = nullptr;
    game::ItemSender* endSender = nullptr;
    engine::Component* startValue = nullptr;
    engine::Component* endValue = nullptr;

private:
    game::ItemReceiver& MakeReceiver(const Vector3& at) {
        engine::GameObject& object = scene.CreateGameObject("Receiver");
        object.GetTransform().SetPosition(at);
        return object.AddComponent<game::ItemReceiver>();
    }
};

TEST_F(TransfaredItemTest, ReportsTheStartAtOnceAndTheLandingFourTenthsOfASecondLater) {
    player.sender.SendItem(receiver, wood, 3, &player.bag);

    EXPECT_EQ(log.started, (std::vector<Flight>{{0, "Wood", 3}}));
    EXPECT_EQ(startSender, &player.sender);
    EXPECT_EQ(startValue, &player.bag);
    // Twenty steps make the 0.4 seconds, so a step is 0.02 seconds. Checking after 19 and again
    // after 20 pins the landing to one exact step.
    Steps(19);
    EXPECT_TRUE(log.landed.empty());
    Steps(1);
    EXPECT_EQ(log.landed, (std::vector<Flight>{{20, "Wood", 3}}));
    EXPECT_EQ(endSender, &player.sender);
    EXPECT_EQ(endValue, &player.bag);
    EXPECT_EQ(FlyingObject(), nullptr);
}

TEST_F(TransfaredItemTest, ArcsOneUnitHighTowardWhereTheReceiverStoodAtTakeOff) {
    player.sender.SendItem(receiver, wood, 1, nullptr);
    engine::GameObject* flying = FlyingObject();
    ASSERT_NE(flying, nullptr);
    EXPECT_EQ(flying->GetTransform().Position(), Vector3(0.0f));
    // Moved after take-off to the opposite side, the receiver would pull the item towards negative
    // x if the flight followed it.
    receiver.GetTransform().SetPosition(Vector3(-10.0f, 0.0f, 0.0f));

    float highest = 0.0f;
    // Stops at frame 19 because the batch lands on frame 20 and the object is then no longer
    // flying.
    for (int frame = 1; frame < 20; ++frame) {
        Steps(1);
        highest = std::max(highest, flying->GetTransform().Position().y);
    }
    EXPECT_NEAR(highest, 1.0f, 0.05f);
    const Vector3 lastSeen = flying->GetTransform().Position();
    // At an even speed the item would be at 3.8 after 19 of 20 frames, outside this tolerance, so
    // the check also requires the flight to slow down near its end.
    EXPECT_NEAR(lastSeen.x, 4.0f, 0.1f);
    EXPECT_NEAR(lastSeen.y, 0.0f, 0.1f);
}

TEST_F(TransfaredItemTest, StillLandsWhenItsSenderIsGoneAndVanishesQuietlyWhenItsReceiverIs) {
    player.sender.SendItem(receiver, wood, 2, &player.bag);
    engine::Object::Destroy(player.root);
    Steps(20);
    EXPECT_EQ(log.landed, (std::vector<Flight>{{20, "Wood", 2}}));
    // The landing in the log shows that the end event was raised, so these nulls are what it
    // passed for the destroyed sender and bag.
    EXPECT_EQ(endSender, nullptr);
    EXPECT_EQ(endValue, nullptr);

    transfer_test::Character other = MakeCharacter("Other", Vector3(0.0f));
    other.sender.SendItem(receiver, wood, 1, nullptr);
    engine::Object::Destroy(receiver.GetGameObject());
    // Longer than the 20 steps of a flight, so an item still waiting to land would have had its
    // time.
    Steps(25);
    EXPECT_EQ(FlyingObject(), nullptr);
}

} // namespace
