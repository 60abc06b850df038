/*
 * Builds a stop point beside a crate and checks its trigger, its marker and the ring of segments
 * that shows how long a character has rested there. Tests move a stand-alone character on and off
 * the point, switch it between resting and moving, and step the scene. Progress is read twice, as
 * the ring's fill fraction and as the number of active segments, so that the picture is held to
 * the value behind it.
 */
#include "content/stop_point_look.h"

#include <gtest/gtest.h>

#include "content/stop_point_ring.h"
#include "engine/graphics/mesh_filter.h"
#include "support/transfer_scene.h"

namespace {

using transfer_test::TransferScene;
using transfer_test::Vector3;

// Far from the point at (0, 0, 2), so the character starts off it.
constexpr Vector3 Away{20.0f, 0.0f, 0.0f};

class StopPointLookTest : public TransferScene {
protected:
    StopPointLookTest() { Steps(1); }

    [[nodiscard]] int LitSegments() const {
        int lit = 0;
        for (const engine::Ref<engine::GameObject>& segment : ring.segments) {
            lit += segment->ActiveSelf() ? 1 : 0;
        }
        return lit;
    }

    // Each member needs the one before it, down to the ring, which is looked up on the object the
    // builder made.
    engine::GameObject& crate = scene.CreateGameObject("Crate");
    game::StopPoint& point = content::BuildStopPoint(crate, game::StopPointType::ItemRequirement, {0.0f, 0.0f, 2.0f});
    content::StopPointRing& ring = *point.GetGameObject().GetComponent<content::StopPointRing>();
    transfer_test::Character player = MakeCharacter("Player", Away);
};

TEST_F(StopPointLookTest, IsATaggedTriggerOnTheStopPointLayerWithItsMarkerFirst) {
    const engine::GameObject& object = point.GetGameObject();
    EXPECT_EQ(object.Layer(), game::GameLayers::StopPoint);
    EXPECT_EQ(object.Tag(), "StopPoint");
    EXPECT_EQ(point.PointType(), game::StopPointType::ItemRequirement);
    EXPECT_EQ(object.GetTransform().Position(), Vector3(0.0f, 0.0f, 2.0f));
    const auto* trigger = object.GetComponent<engine::Collider>();
    ASSERT_NE(trigger, nullptr);
    EXPECT_TRUE(trigger->IsTrigger());

    ASSERT_NE(point.Center(), nullptr);
    EXPECT_EQ(point.Center()->GetGameObject().Name(), "Marker");
    EXPECT_NE(point.Center()->GetGameObject().GetComponent<engine::MeshFilter>(), nullptr);
    EXPECT_EQ(point.Center()->LocalScale(), Vector3(0.0f));
    EXPECT_FALSE(ring.segments.empty());
    EXPECT_EQ(LitSegments(), 0);
}

TEST_F(StopPointLookTest, TheRingFillsRoundWhileTheCharacterRestsAndDrainsWhenItMoves) {
    player.PlaceAt({0.3f, 0.0f, 2.0f});
    // The character is on the point but not yet resting, so it is counted as entered while the
    // ring stays dark.
    Steps(2);
    EXPECT_EQ(point.EnterCount(), 1);
    EXPECT_EQ(LitSegments(), 0);

    player.Rest();
    Steps(25);
    // Half full after 25 steps is about 0.02 a step. The 30 further steps would overshoot to 1.1,
    // so the exact 1.0 below also shows that the fill is capped.
    EXPECT_NEAR(ring.Fill(), 0.5f, 0.03f);
    const int halfway = LitSegments();
    EXPECT_GT(halfway, 0);
    EXPECT_LT(halfway, static_cast<int>(ring.segments.size()));
    Steps(30);
    EXPECT_EQ(ring.Fill(), 1.0f);
    EXPECT_EQ(LitSegments(), static_cast<int>(ring.segments.size()));

    player.Move();
    // Emptying within 13 steps means draining several times faster than filling.
    Steps(13);
    EXPECT_EQ(ring.Fill(), 0.0f);
    EXPECT_EQ(LitSegments(), 0);

    // Resting elsewhere fills nothing here.
    player.Rest();
    // No step runs between resting and this move, so the rest takes effect away from the point.
    player.PlaceAt(Away);
    Steps(10);
    EXPECT_EQ(LitSegments(), 0);
}

TEST_F(StopPointLookTest, AWideCharacterCountsAsOnThePointOnlyOverItsRing) {
    // The two placements straddle the ring's edge, 0.5 outside and 0.2 inside; the character's
    // position decides, not how far its body reaches.
    player.PlaceAt({content::StopPointRadius + 0.5f, 0.0f, 2.0f});
    Steps(2);
    EXPECT_EQ(point.EnterCount(), 0);
    player.PlaceAt({content::StopPointRadius - 0.2f, 0.0f, 2.0f});
    Steps(2);
    EXPECT_EQ(point.EnterCount(), 1);
}

} // namespace
