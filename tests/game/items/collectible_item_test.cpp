/*
 * Follows item objects through a life: dropped, ready, then collected or expired, and reused by a
 * later drop of the same kind. The drop position decides the path: at Away an item lies still
 * until the test or its destroy time acts on it, while at 0.5 from the player it is inside the
 * collector volume and flies to the bag as frames are stepped. Waits are written as the flight
 * time plus a small margin.
 */
#include "game/items/collectible_item.h"

#include <gtest/gtest.h>

#include "item_world.h"

namespace {

using items_test::Frame;
using items_test::ItemSession;
using items_test::Vector3;

class CollectibleItemTest : public items_test::ItemWorldTest {
protected:
    // Far from the player's collector.
    static constexpr Vector3 Away{10.0f, 0.0f, 0.0f};

    [[nodiscard]] static bool RingShown(const game::CollectibleItem& item) { return item.circle->ActiveSelf(); }
    // An item may end by being deactivated for its pool or by being destroyed; either counts.
    [[nodiscard]] static bool Gone(const game::CollectibleItem& item) {
        return !item.GetGameObject().ActiveInHierarchy() || item.GetGameObject().IsDestroyed();
    }
};

TEST_F(CollectibleItemTest, ADropIsReadyAtOnceWithoutAnAppearanceAndCarriesItsModel) {
    ItemSession world(design);
    game::CollectibleItem& item = world.Drop(design.wood, Away);

    EXPECT_EQ(item.GetTransform().Position(), Away);
    EXPECT_EQ(item.Item(), &design.wood);
    EXPECT_EQ(item.Count(), 1);
    EXPECT_TRUE(item.IsReady());
    EXPECT_TRUE(RingShown(item));
    EXPECT_FALSE(item.IsFlying());
    // The model is the body's sole child. The height expected below is 0.4 / 2 + 0.1 = 0.3.
    ASSERT_EQ(item.body->GetTransform().ChildCount(), 1u);
    EXPECT_EQ(item.body->GetTransform().GetChild(0).GetGameObject().Name(), "Model wood");
    // Half the model's height plus the item's own lift.
    EXPECT_FLOAT_EQ(item.body->GetTransform().LocalPosition().y, items_test::CountingPresentation::Height / 2 + 0.1f);
}

TEST_F(CollectibleItemTest, WithAnAppearanceItBecomesReadyOnlyWhenItHasLanded) {
    ItemSession world(design, true);
    game::CollectibleItem& item = world.Drop(design.wood, Away);
    EXPECT_FALSE(item.IsReady());
    EXPECT_FALSE(RingShown(item));

    // The two waits bracket the landing, which falls after 1.0 and no later than about 1.3
    // seconds.
    world.StepSeconds(1.0f);
    EXPECT_FALSE(item.IsReady());
    world.StepSeconds(0.3f);
    EXPECT_TRUE(item.IsReady());
    EXPECT_TRUE(RingShown(item));
}

TEST_F(CollectibleItemTest, PooledObjectsComeBackPerKindAndKeepTheirModel) {
    ItemSession world(design);
    game::CollectibleItem* first = &world.Drop(design.wood, Vector3(0.5f, 0.0f, 0.0f));
    world.StepSeconds(items_test::FlightSeconds + 0.1f);
    ASSERT_TRUE(Gone(*first));

    game::CollectibleItem& again = world.Drop(design.wood, Away);
    game::CollectibleItem& stone = world.Drop(design.stone, Away);

    // The second Wood gets the first one's object back, while Stone needs one of its own. Three
    // drops therefore build two models, and the reused item must show no trace of its earlier
    // flight or collector.
    EXPECT_EQ(&again, first);
    EXPECT_NE(&stone, first);
    EXPECT_EQ(design.presentation.built, 2);
    EXPECT_EQ(again.body->GetTransform().ChildCount(), 1u);
    EXPECT_TRUE(again.IsReady());
    EXPECT_FALSE(again.IsFlying());
    EXPECT_EQ(again.Collector(), nullptr);
}

TEST_F(CollectibleItemTest, ADropRemovesItselfAfterItsDestroyTimeUnlessKept) {
    ItemSession world(design);
    game::CollectibleItem& dropped = world.Drop(design.wood, Away);
    game::CollectibleItem& kept = world.Drop(design.wood, Away + Vector3(0.0f, 0.0f, 2.0f), true);

    // The destroy time is 30 seconds. At 29.9 the drop is still whole, half a shrink past 30
    // catches it part-way, and another full shrink time ends it. The other item was dropped with
    // the no-destroy flag and stays.
    world.StepSeconds(design.wood.ItemDestroyTime - 0.1f);
    EXPECT_FALSE(Gone(dropped));
    EXPECT_EQ(dropped.GetTransform().LocalScale(), Vector3(1.0f));
    world.StepSeconds(0.1f + game::ObjectDestroyer::ShrinkSeconds / 2);
    EXPECT_NE(dropped.GetTransform().LocalScale(), Vector3(1.0f)) << "shrinking";
    world.StepSeconds(game::ObjectDestroyer::ShrinkSeconds);

    EXPECT_TRUE(Gone(dropped));
    // Back in its pool whole, for its next life.
    EXPECT_EQ(dropped.GetTransform().LocalScale(), Vector3(1.0f));
    EXPECT_FALSE(Gone(kept));
}

TEST_F(CollectibleItemTest, AnItemFlyingWhenItsTimeRunsOutStillArrives) {
    // Shorter than the 0.3 second flight, so the time runs out while the item is in the air. The
    // flight must win, with no shrinking on the way.
    design.wood.ItemDestroyTime = 0.1f;
    ItemSession world(design);
    game::CollectibleItem& item = world.Drop(design.wood, Vector3(0.5f, 0.0f, 0.0f));
    world.Steps(1);
    ASSERT_TRUE(item.IsFlying());

    world.StepSeconds(items_test::FlightSeconds + 0.1f);

    EXPECT_EQ(world.bag->GetItemCount("Wood"), 1);
    EXPECT_EQ(item.GetTransform().LocalScale(), Vector3(1.0f));
}

TEST_F(CollectibleItemTest, OnlyTheFirstCollectGetsTheItem) {
    ItemSession world(design);
    game::CollectibleItem& item = world.Drop(design.wood, Away);

    // The first Collect claims the item, hides its ring and stores the collector. A second claim
    // is refused, even from the same collector.
    EXPECT_TRUE(item.Collect(*world.collector));
    EXPECT_FALSE(RingShown(item));
    EXPECT_FALSE(item.Collect(*world.collector));
    EXPECT_EQ(item.Collector(), world.collector);
}

TEST_F(CollectibleItemTest, ArrivalRaisesOnCollectedOnceAndThatListenerEndsWithTheLife) {
    ItemSession world(design);
    game::CollectibleItem& item = world.Drop(design.wood, Vector3(0.5f, 0.0f, 0.0f));
    int collected = 0;
    item.onCollected.AddListener([&collected] { ++collected; });
    world.StepSeconds(items_test::FlightSeconds + 0.2f);
    EXPECT_EQ(collected, 1);

    game::CollectibleItem& next = world.Drop(design.wood, Vector3(0.5f, 0.0f, 0.0f));
    // It has to be the same object, or an unchanged `collected` would prove nothing about the old
    // listener. The bag count of 2 shows that the second flight did arrive.
    ASSERT_EQ(&next, &item);
    world.StepSeconds(items_test::FlightSeconds + 0.2f);

    EXPECT_EQ(collected, 1);
    EXPECT_EQ(world.bag->GetItemCount("Wood"), 2);
}

TEST_F(CollectibleItemTest, AnItemWhoseCollectorVanishesMidFlightGoesAway) {
    ItemSession world(design);
    game::CollectibleItem& item = world.Drop(design.wood, Vector3(0.5f, 0.0f, 0.0f));
    world.Steps(1);
    ASSERT_TRUE(item.IsFlying());

    // The target disappears after one frame of flight. The item must then end without being booked
    // into the bag.
    engine::Object::Destroy(world.collector->GetGameObject());
    world.Steps(2);

    EXPECT_TRUE(Gone(item));
    EXPECT_EQ(world.bag->GetItemCount("Wood"), 0);
}

TEST_F(CollectibleItemTest, WithoutATemplateNothingIsMade) {
    ItemSession world(design);
    // An empty template makes the spawn return null and log an error that names the item.
    world.services->CollectibleItemTemplate = {};
    test_support::LogCapture log;

    EXPECT_EQ(world.services->SpawnCollectibleItem(design.wood, 1, Away, false), nullptr);
    EXPECT_TRUE(log.Has(engine::LogLevel::Error, {"template", "Wood"}));
}

} // namespace
