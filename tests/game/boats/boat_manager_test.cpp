/*
 * Sails a boat between two islands and checks who is aboard, how fast it moves and what changes on
 * arrival. The fixture wires one route to its boat, two berths, two docks and both islands. A test
 * starts a trip through a dock's Go and then steps the runtime until the route stops sailing.
 * Arrival puts the player at the far dock's spawn point, makes that island current and saves its
 * index, which in turn decides the direction of the next trip.
 */
#include "game/boats/boat_manager.h"

#include <cmath>

#include <gtest/gtest.h>

#include "game/boats/boat.h"
#include "game/boats/dock_controller.h"
#include "game/world/world_scene.h"

namespace {

using engine::Vector3;
using Direction = game::BoatManager::BoatDirection;

// Two islands joined by one route. A route leaves an island from its end dock and reaches the next
// island's start dock, so here the route's end berth lies off island 0 (x = 0) and its start berth off
// island 1 (x = 20), with a dock beside each.
class BoatTrip : public ::testing::Test, protected world_test::WorldScene {
protected:
    void SetUp() override {
        StartWorld({}, [&] {
            AddIsland("Home", Vector3(0.0f, 0.0f, -2.0f));
            AddIsland("Far", Vector3(20.0f, 0.0f, -2.0f));
            route = &Child("Route").AddComponent<game::BoatManager>();
            engine::GameObject& hull = Child("Boat", &route->GetGameObject());
            boat = &hull.AddComponent<game::Boat>();
            // The deck point is a child of the hull, one unit above it, so it moves with the boat
            // and carries the player along.
            boat->BoatPoint = Point("Deck", Vector3(0.0f, 1.0f, 0.0f), &hull).SelfRef();
            route->boat = boat->SelfRef<game::Boat>();
            route->endPoint = Point("Home Berth", HomeBerth).SelfRef();
            route->startPoint = Point("Far Berth", FarBerth).SelfRef();
            // Dock reads route for its back reference, so the route must exist before either dock
            // is made.
            homeDock = &Dock("Home Dock", Vector3(0.0f, 0.0f, 1.0f));
            farDock = &Dock("Far Dock", FarLanding);
            route->endDock = homeDock->SelfRef<game::DockController>();
            route->startDock = farDock->SelfRef<game::DockController>();
            // These indices follow the order of the AddIsland calls above: Home is 0 and Far is 1.
            route->endIslandIndex = 0;
            route->startIslandIndex = 1;
            world->Islands[0]->EndBoatManager = route->SelfRef<game::BoatManager>();
            world->Islands[1]->StartBoatManager = route->SelfRef<game::BoatManager>();
        });
    }

    static constexpr Vector3 HomeBerth{0.0f, 0.0f, 3.0f};
    static constexpr Vector3 FarBerth{20.0f, 0.0f, 3.0f};
    static constexpr Vector3 FarLanding{20.0f, 0.0f, 1.0f};

    engine::GameObject& Point(const std::string& name, const Vector3& at, engine::GameObject* parent = nullptr) {
        engine::GameObject& point = Child(name, parent);
        // The parent is set before the position, and the position is a world position, so a point
        // under a dock or hull still lands at the coordinates given.
        point.GetTransform().SetPosition(at);
        return point;
    }

    game::DockController& Dock(const std::string& name, const Vector3& at) {
        auto& dock = Child(name).AddComponent<game::DockController>();
        dock.SpawnPoint = Point(name + " Spawn", at, &dock.GetGameObject()).SelfRef();
        dock.boatManager = route->SelfRef<game::BoatManager>();
        return dock;
    }

    [[nodiscard]] Vector3 BoatPosition() const { return boat->GetTransform().Position(); }

    // Frames until the trip ends, at most `limit`.
    int SailUntilArrived(int limit) {
        int frames = 0;
        while (route->IsSailing() && frames < limit) {
            runtime.Step(world_test::Frame);
            ++frames;
        }
        // EXPECT rather than ASSERT, because a fatal assertion cannot be used in a function that
        // returns a value. On failure the count still comes back, equal to the limit.
        EXPECT_FALSE(route->IsSailing()) << "arrived within " << limit << " frames";
        return frames;
    }

    game::BoatManager* route = nullptr;
    game::Boat* boat = nullptr;
    game::DockController* homeDock = nullptr;
    game::DockController* farDock = nullptr;
};

TEST_F(BoatTrip, TheBoatWaitsAtTheIslandThePlayerIsOn) {
    // The current island is Home, at the route's end, so the next trip runs from end to start.
    EXPECT_EQ(route->Direction(), Direction::EndToStart);
    EXPECT_EQ(BoatPosition(), HomeBerth);
}

TEST_F(BoatTrip, TheDockSendsThePlayerAboardToTheFarIslandAndMakesItCurrent) {
    homeDock->Go();
    EXPECT_TRUE(route->IsSailing());
    EXPECT_EQ(player->State(), game::CharacterState::Boat);
    EXPECT_TRUE(player->DisableMove());
    EXPECT_EQ(player->GetTransform().Parent(), &boat->GetTransform());
    // The trip's first step is taken at once, with the player already on the deck.
    EXPECT_LT(glm::distance(player->GetTransform().Position(), BoatPosition() + Vector3(0.0f, 1.0f, 0.0f)), 1e-5f)
        << "on the deck";

    for (int frame = 0; frame < 60; ++frame) {
        runtime.Step(world_test::Frame);
    }
    EXPECT_NEAR(BoatPosition().x, 4.0f, 0.1f) << "4 units a second";
    EXPECT_NEAR(player->GetTransform().Position().x, BoatPosition().x, 1e-4f) << "the player rides along";
    const Vector3 forward = boat->GetTransform().Forward();
    EXPECT_GT(forward.x, 0.5f) << "turned toward the far berth";
    EXPECT_NEAR(boat->GetTransform().Up().y, 1.0f, 1e-4f) << "only about the vertical";
    // A second Go in mid-trip must neither restart the trip nor change the current island, which
    // stays Home until arrival.
    homeDock->Go();
    EXPECT_EQ(world->CurrentIsland(), world->Islands[0].Get()) << "a second go while sailing does nothing";

    const int frames = SailUntilArrived(400);
    // The berths are 20 units apart and about 4 are behind, so 16 units at 4 a second take 4
    // seconds, or 240 frames. The limit of 400 leaves room to spare.
    EXPECT_NEAR(frames, 4 * 60, 3) << "the remaining 16 units";
    EXPECT_EQ(player->GetTransform().Parent(), nullptr);
    EXPECT_EQ(player->GetTransform().Position(), FarLanding);
    EXPECT_EQ(player->State(), game::CharacterState::Free);
    EXPECT_FALSE(player->DisableMove());
    EXPECT_EQ(world->CurrentIsland(), world->Islands[1].Get());
    EXPECT_EQ(Saved().CurrentIslandIndex, 1);
    // The direction turns round because the current island is now the one at the route's start.
    EXPECT_EQ(route->Direction(), Direction::StartToEnd) << "parked at the island now current";
    EXPECT_EQ(BoatPosition(), FarBerth);
}

TEST_F(BoatTrip, TheReturnTripBringsThePlayerBack) {
    homeDock->Go();
    SailUntilArrived(400);
    farDock->Go();
    // The whole crossing is 20 units, or about 300 frames, which fits the limit of 400.
    SailUntilArrived(400);
    EXPECT_EQ(Saved().CurrentIslandIndex, 0);
    EXPECT_EQ(player->GetTransform().Position(), Vector3(0.0f, 0.0f, 1.0f));
    EXPECT_EQ(BoatPosition(), HomeBerth);
}

TEST_F(BoatTrip, ABerthWithinReachOfItsTargetArrivesInTheFrameTheTripStarts) {
    // Puts the far berth 0.05 units from where the boat waits. Such a short trip must still go
    // through the full arrival, including the saved island index.
    route->startPoint->GetTransform().SetPosition(HomeBerth + Vector3(0.05f, 0.0f, 0.0f));
    homeDock->Go();
    runtime.Step(world_test::Frame);
    EXPECT_FALSE(route->IsSailing());
    EXPECT_EQ(Saved().CurrentIslandIndex, 1);
}

TEST_F(BoatTrip, ARouteWithoutABoatCarriesNobody) {
    // Without a boat, Go must leave the player untouched: a player put into the Boat state here
    // would have no trip to end it.
    route->boat = nullptr;
    homeDock->Go();
    EXPECT_FALSE(route->IsSailing());
    EXPECT_EQ(player->State(), game::CharacterState::Free);
}

} // namespace
