/*
 * Tests the life of a single pooled copy as it is taken, returned, returned again, and returned
 * after its pool has been destroyed. The pool holds one copy and may not grow, so a further Take
 * reveals whether the copy went back once, twice or not at all. Copies write their events and
 * hooks into the fixture's journal, which shows their order.
 */
#include "framework/pooling/pool_object.h"

#include <utility>

#include <gtest/gtest.h>

#include "engine/core/object.h"
#include "framework/pooling/pool_test_support.h"
#include "framework/pooling/scene_object_pool.h"
#include "support/test_support.h"

namespace {

using pool_test::Frame;
using pool_test::Journal;
using Quillon::PoolObject;
using Quillon::SceneObjectPool;

class PoolObjectTest : public pool_test::PoolFixture {
protected:
    // The base fixture is complete by the time this initialiser runs, so the owner and the
    // template that MakePools needs already exist.
    SceneObjectPool& pools = MakePools({CoinPool(1, false)});
};

TEST_F(PoolObjectTest, TakingRaisesTheSpawnEventRunsOnSpawnThenActivates) {
    const PoolObject* taken = pools.Take("Coins");

    // Both entries say inactive though the object is active once Take is done, so activation must
    // come last.
    EXPECT_EQ(journal, (Journal{"spawn event inactive", "OnSpawn inactive"}));
    EXPECT_TRUE(taken->GetGameObject().ActiveSelf());
    EXPECT_EQ(taken->Pool(), pools.GetPool("Coins"));
}

TEST_F(PoolObjectTest, ReturnRaisesTheReturnEventRunsOnReturnThenDeactivatesAndGivesBack) {
    PoolObject* taken = pools.Take("Coins");
    // Drops the entries made by taking, leaving only those of the return.
    journal.clear();

    EXPECT_TRUE(taken->Return());
    EXPECT_EQ(journal, (Journal{"return event active", "OnReturn active"}));
    EXPECT_FALSE(taken->GetGameObject().ActiveSelf());
    EXPECT_EQ(taken->GetTransform().Parent(), &Container());
}

TEST_F(PoolObjectTest, ReturningTwiceChangesNothing) {
    PoolObject* taken = pools.Take("Coins");
    ASSERT_TRUE(taken->Return());
    journal.clear();

    EXPECT_FALSE(taken->Return());
    EXPECT_TRUE(journal.empty());
    // Given back once only: the one-copy pool still yields one copy.
    EXPECT_EQ(pools.Take("Coins"), taken);
    EXPECT_EQ(pools.Take("Coins"), nullptr);
}

TEST_F(PoolObjectTest, IdleCopyCountsAsReturned) {
    // Fetched from the container without a Take, so the pool still holds it. Were Return to give
    // it back again, the second Take below would yield the same copy twice.
    auto* idle = Container().GetChild(0).GetGameObject().GetComponent<PoolObject>();
    ASSERT_NE(idle, nullptr);

    EXPECT_FALSE(idle->Return());
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(pools.Take("Coins"), idle);
    EXPECT_EQ(pools.Take("Coins"), nullptr);
}

TEST_F(PoolObjectTest, CopyReturnedAfterItsPoolIsGoneIsDestroyed) {
    PoolObject* taken = pools.Take("Coins");
    // The reference tests false once the object is destroyed, so it can be checked at the end,
    // when the plain pointer may no longer be used.
    const engine::Ref<engine::GameObject> copy = taken->GetGameObject().SelfRef();
    engine::Object::Destroy(owner);
    runtime.Step(Frame);
    ASSERT_TRUE(copy); // taken copies live at the scene root
    test_support::LogCapture log;

    EXPECT_EQ(taken->Pool(), nullptr);
    EXPECT_FALSE(taken->Return());
    EXPECT_TRUE(log.Has(engine::LogLevel::Warning, {"\"Coins 0\"", "pool"}));
    runtime.Step(Frame);
    EXPECT_FALSE(copy);
}

} // namespace
