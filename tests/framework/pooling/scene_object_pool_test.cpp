/*
 * Tests the component that owns named pools: how it makes copies, hands them out, takes them back
 * and picks a pool at random. Idle copies sit inactive under one container per pool and are handed
 * out last in, first out; a taken copy moves to the scene root until it is returned. InstanceCount
 * and the permission to grow decide whether an empty pool makes another copy and whether a
 * returned one is kept. Several tests change the count, destroy a copy or add pools midway to
 * check that this bookkeeping holds.
 */
#include "framework/pooling/scene_object_pool.h"

#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/object.h"
#include "engine/core/random.h"
#include "framework/pooling/pool_object.h"
#include "framework/pooling/pool_test_support.h"
#include "support/test_support.h"

namespace {

using pool_test::ChildNames;
using pool_test::Frame;
using pool_test::Journal;
using pool_test::Pool;
using Quillon::PoolObject;
using Quillon::SceneObjectPool;

class SceneObjectPoolTest : public pool_test::PoolFixture {};

TEST_F(SceneObjectPoolTest, CopiesWaitInactiveUnderAContainerNamedAfterThePool) {
    MakePools({CoinPool(3, false)});

    ASSERT_EQ(owner.GetTransform().ChildCount(), 1u);
    EXPECT_EQ(Container().GetGameObject().Name(), "Coins");
    EXPECT_EQ(ChildNames(Container()), (Journal{"Coins 0", "Coins 1", "Coins 2"}));
    for (const engine::Transform* copy : Container().Children()) {
        EXPECT_FALSE(copy->GetGameObject().ActiveSelf()) << copy->GetGameObject().Name();
    }
}

TEST_F(SceneObjectPoolTest, FixedPoolYieldsItsCopiesThenNone) {
    SceneObjectPool& pools = MakePools({CoinPool(2, false)});

    PoolObject* first = pools.Take("Coins");
    PoolObject* second = pools.Take("Coins");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(first->GetGameObject().Name(), "Coins 1"); // the last copy made is on top
    EXPECT_EQ(second->GetGameObject().Name(), "Coins 0");
    for (const PoolObject* taken : {first, second}) {
        EXPECT_TRUE(taken->GetGameObject().ActiveSelf());
        EXPECT_EQ(taken->GetTransform().Parent(), nullptr);
    }

    // Both copies are out and the pool may not grow, so the result is null and the count stays at
    // 2.
    EXPECT_EQ(pools.Take("Coins"), nullptr);
    EXPECT_EQ(pools.GetPool("Coins")->InstanceCount, 2);
}

TEST_F(SceneObjectPoolTest, GrowingPoolMakesCopiesOnDemand) {
    SceneObjectPool& pools = MakePools({CoinPool(2, true)});
    (void)pools.Take("Coins");
    (void)pools.Take("Coins");

    const PoolObject* third = pools.Take("Coins");
    ASSERT_NE(third, nullptr);
    // Numbering goes on from the copies already made: 0 and 1 exist, so the new one is 2 and the
    // count rises to 3.
    EXPECT_EQ(third->GetGameObject().Name(), "Coins 2");
    EXPECT_EQ(pools.GetPool("Coins")->InstanceCount, 3);
}

TEST_F(SceneObjectPoolTest, LastCopyGivenBackIsTakenFirst) {
    SceneObjectPool& pools = MakePools({CoinPool(2, false)});
    PoolObject* first = pools.Take("Coins");
    PoolObject* second = pools.Take("Coins");
    // Returned in the opposite order to the taking, which leaves the first copy on top of the idle
    // stack.
    ASSERT_TRUE(second->Return());
    ASSERT_TRUE(first->Return());

    EXPECT_EQ(pools.Take("Coins"), first);
    EXPECT_EQ(pools.Take("Coins"), second);
}

TEST_F(SceneObjectPoolTest, GiveBackDestroysCopiesBeyondTheCountOnlyWhenThePoolMayNotGrow) {
    for (const bool allowNewInstance : {false, true}) {
        // Each round gets its own holder, so the two pools named "Coins" belong to separate
        // components and cannot be confused.
        engine::GameObject& holder = scene.CreateGameObject(allowNewInstance ? "Growing" : "Fixed");
        auto& pools = holder.AddComponent<SceneObjectPool>(std::vector<Pool>{CoinPool(2, allowNewInstance)});
        PoolObject* first = pools.Take("Coins");
        PoolObject* second = pools.Take("Coins");
        const engine::Ref<engine::GameObject> secondObject = second->GetGameObject().SelfRef();
        // Lowered while both copies are out, so the limit can be crossed with just two returns.
        // The first return finds 0 idle, and 0 > 0 is false; the second finds 1 idle, and 1 > 0
        // makes the fixed pool destroy the copy and report false.
        pools.GetPool("Coins")->InstanceCount = 0;

        // The idle stack holds none, which is not more than the count: kept.
        EXPECT_TRUE(first->Return()) << allowNewInstance;
        // Now it holds one.
        EXPECT_EQ(second->Return(), allowNewInstance) << allowNewInstance;
        // The destruction is checked after a step, through the reference, since the plain pointer
        // may be dead by then.
        runtime.Step(Frame);
        EXPECT_EQ(static_cast<bool>(secondObject), allowNewInstance) << allowNewInstance;
    }
}

TEST_F(SceneObjectPoolTest, GetPoolFindsTheFirstPoolWithExactlyThatName) {
    // The two pools share a name and differ in their count, so the count tells which one was
    // found.
    SceneObjectPool& pools = MakePools({Pool("Coins", coin, 1, false), Pool("Coins", coin, 2, false)});

    ASSERT_NE(pools.GetPool("Coins"), nullptr);
    EXPECT_EQ(pools.GetPool("Coins")->InstanceCount, 1);
    // Differs only in case, and must not match.
    EXPECT_EQ(pools.GetPool("coins"), nullptr);
    EXPECT_EQ(pools.GetPool(""), nullptr);
}

TEST_F(SceneObjectPoolTest, TakeFromAnUnknownPoolGivesNone) {
    SceneObjectPool& pools = MakePools({CoinPool(1, true)});
    // Created before the call, so that it catches the warning Take logs.
    test_support::LogCapture log;

    EXPECT_EQ(pools.Take("Gems"), nullptr);
    EXPECT_TRUE(log.Has(engine::LogLevel::Warning, {"\"Gems\""}));
}

TEST_F(SceneObjectPoolTest, AddPoolInitialisesAtOnceAndLeavesEarlierPoolsInPlace) {
    SceneObjectPool& pools = MakePools({CoinPool(1, false)});
    PoolObject* taken = pools.Take("Coins");
    // Kept to compare addresses after more pools are added. Callers hold such pointers, so a pool
    // must not move in memory.
    const Pool* coins = pools.GetPool("Coins");

    // Twenty additions are enough to make a plain growing array move its elements, which would
    // change the address kept above.
    for (int i = 0; i < 20; ++i) {
        pools.AddPool(Pool("Extra " + std::to_string(i), coin, 1, false));
    }

    EXPECT_EQ(pools.GetPool("Coins"), coins);
    // One container for "Coins" and one for each of the 20 added pools.
    EXPECT_EQ(owner.GetTransform().ChildCount(), 21u);
    // This copy was taken before the pools were added, yet must still find its way to its own
    // container.
    ASSERT_TRUE(taken->Return());
    EXPECT_EQ(taken->GetTransform().Parent(), &Container());
    const PoolObject* extra = pools.Take("Extra 19");
    ASSERT_NE(extra, nullptr);
    EXPECT_EQ(extra->GetGameObject().Name(), "Extra 19 0");
}

TEST_F(SceneObjectPoolTest, PoolAddedBeforeAwakeIsInitialisedOnce) {
    // The batch holds back the component's Awake, so AddPool runs before it. If both set the pool
    // up, there would be a second container or more than two copies.
    runtime.Scenes().BeginBatch();
    SceneObjectPool& pools = owner.AddComponent<SceneObjectPool>();
    pools.AddPool(CoinPool(2, false));
    runtime.Scenes().EndBatch();

    ASSERT_EQ(owner.GetTransform().ChildCount(), 1u);
    EXPECT_EQ(ChildNames(Container()), (Journal{"Coins 0", "Coins 1"}));
}

TEST_F(SceneObjectPoolTest, TakeRandomChoosesWithTheSeededStream) {
    // The pools start empty but may grow, so each take can make a copy and none of the 30 comes
    // back null.
    SceneObjectPool& pools = MakePools({Pool("A", coin, 0, true), Pool("B", coin, 0, true), Pool("C", coin, 0, true)});
    // The draws are recorded first, then the same seed is set again so that TakeRandom meets the
    // same numbers. This holds only if each TakeRandom uses one draw over the number of pools and
    // nothing else draws in between.
    engine::Random::InitState(2024);
    Journal expected;
    for (int i = 0; i < 30; ++i) {
        // The upper bound is exclusive, so 0, 1 and 2 give "A", "B" and "C".
        expected.push_back(std::string(1, static_cast<char>('A' + engine::Random::Range(0, 3))));
    }

    engine::Random::InitState(2024);
    Journal chosen;
    for (int i = 0; i < 30; ++i) {
        const PoolObject* taken = pools.TakeRandom();
        ASSERT_NE(taken, nullptr);
        // Copies are named after their pool, as in "B 0", so the first letter identifies the pool
        // chosen.
        chosen.push_back(taken->GetGameObject().Name().substr(0, 1));
    }

    EXPECT_EQ(chosen, expected);
    // Guards against an empty match, in which both lists name the same pool throughout.
    EXPECT_EQ(std::set<std::string>(chosen.begin(), chosen.end()).size(), 3u);
}

TEST_F(SceneObjectPoolTest, TakeRandomWithoutPoolsGivesNone) {
    SceneObjectPool& pools = MakePools({});
    EXPECT_EQ(pools.TakeRandom(), nullptr);
}

TEST_F(SceneObjectPoolTest, CopyOfATemplateWithoutPoolObjectGetsOne) {
    // Must exist before the pool is made, because the warning comes while the copy is being built,
    // not when it is taken.
    test_support::LogCapture log;
    // The builder adds no component, so the pool has to supply the PoolObject itself.
    const engine::Template bare{"Bare", [](engine::GameObject&) {}};
    SceneObjectPool& pools = MakePools({Pool("Bare", bare, 1, false)});

    EXPECT_EQ(log.Count(engine::LogLevel::Warning, {"\"Bare\"", "PoolObject"}), 1);
    PoolObject* taken = pools.Take("Bare");
    ASSERT_NE(taken, nullptr);
    EXPECT_TRUE(taken->Return());
}

TEST_F(SceneObjectPoolTest, IdleCopyDestroyedElsewhereIsNeverHandedOut) {
    SceneObjectPool& pools = MakePools({CoinPool(2, false)});
    // Child 1 is "Coins 1", the copy on top of the idle stack. It is destroyed without telling the
    // pool, so the next Take has to pass over it and hand out "Coins 0".
    engine::Object::Destroy(Container().GetChild(1).GetGameObject());
    runtime.Step(Frame);

    const PoolObject* taken = pools.Take("Coins");
    ASSERT_NE(taken, nullptr);
    EXPECT_EQ(taken->GetGameObject().Name(), "Coins 0");
    // The lost copy is not replaced: a fixed pool of two has just one left to give.
    EXPECT_EQ(pools.Take("Coins"), nullptr);
}

} // namespace
