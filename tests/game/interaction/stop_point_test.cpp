/*
 * Moves a player and a second, non-player character on and off a stop point at the origin and
 * checks the enter count, the marker's scale and the haptic taps. The fixture builds the stop
 * point before each test body, the characters start at Away, and a Steps call after each PlaceAt
 * lets the move take effect. The marker answers to the first arrival and the last departure of
 * either character, the taps to the player alone.
 */
#include "game/interaction/stop_point.h"

#include <vector>

#include <gtest/gtest.h>

#include "support/transfer_scene.h"

namespace {

using transfer_test::TransferScene;
using transfer_test::Vector3;

constexpr Vector3 Away{20.0f, 0.0f, 0.0f};

class StopPointTest : public TransferScene {
protected:
    transfer_test::StopPointParts stop = MakeStopPoint(game::StopPointType::InvokeEvent, Vector3(0.0f));

    [[nodiscard]] float MarkerScale() const { return stop.marker.LocalScale().x; }
    [[nodiscard]] std::size_t Taps() const { return haptics->Played().size(); }
};

TEST_F(StopPointTest, TheMarkerPopsUpForTheFirstArrivalAndShrinksAwayAfterTheLastDeparture) {
    transfer_test::Character player = MakeCharacter("Player", Away);
    transfer_test::Character worker = MakeCharacter("Worker", Away, false);
    Steps(1);
    EXPECT_EQ(stop.point.Center(), &stop.marker);
    EXPECT_EQ(MarkerScale(), 0.0f);

    player.PlaceAt(Vector3(0.0f));
    Steps(20);
    EXPECT_EQ(stop.point.EnterCount(), 1);
    EXPECT_FLOAT_EQ(MarkerScale(), 1.0f);

    // A second arrival neither restarts the pop-up nor counts as the first.
    worker.PlaceAt(Vector3(0.0f));
    Steps(1);
    EXPECT_EQ(stop.point.EnterCount(), 2);
    EXPECT_FLOAT_EQ(MarkerScale(), 1.0f);

    player.PlaceAt(Away);
    Steps(20);
    EXPECT_EQ(stop.point.EnterCount(), 1);
    EXPECT_FLOAT_EQ(MarkerScale(), 1.0f);

    worker.PlaceAt(Away);
    // Five steps stop part-way through the shrinking: the count is already 0 while the marker can
    // still be seen. Fifteen more complete it.
    Steps(5);
    EXPECT_EQ(stop.point.EnterCount(), 0);
    EXPECT_GT(MarkerScale(), 0.0f);
    Steps(15);
    EXPECT_FLOAT_EQ(MarkerScale(), 0.0f);
}

TEST_F(StopPointTest, OnlyThePlayersArrivalsAndDeparturesAreFelt) {
    transfer_test::Character player = MakeCharacter("Player", Away);
    transfer_test::Character worker = MakeCharacter("Worker", Away, false);
    Steps(1);

    worker.PlaceAt(Vector3(0.0f));
    Steps(2);
    worker.PlaceAt(Away);
    Steps(2);
    EXPECT_EQ(Taps(), 0u);

    player.PlaceAt(Vector3(0.0f));
    Steps(2);
    EXPECT_EQ(haptics->Played(), std::vector<engine::HapticPattern>{engine::HapticPattern::LightTap});
    player.PlaceAt(Away);
    Steps(2);
    EXPECT_EQ(Taps(), 2u);
}

TEST_F(StopPointTest, VolumesOfObjectsThatDoNotInteractAreNotCounted) {
    engine::GameObject& crate = scene.CreateGameObject("Crate");
    // The crate gets the characters' layer, so the zero count cannot be put down to a different
    // layer.
    crate.SetLayer(game::GameLayers::Character);
    crate.AddComponent<engine::SphereCollider>(0.5f);
    Steps(2);
    EXPECT_EQ(stop.point.EnterCount(), 0);
    EXPECT_EQ(MarkerScale(), 0.0f);
}

} // namespace
