/*
 * Checks that a GameDataLoadListener works whether it starts before or after the record's owner
 * has loaded. A load that already happened is delivered at once, and later loads follow as they
 * occur until Stop is called. The loads counter shows how often the callback ran.
 */
#include "game/data/game_data_load_listener.h"

#include <gtest/gtest.h>

#include "support/game_record_scene.h"
#include "support/test_support.h"

namespace {

class GameDataLoadListenerTest : public testing::Test {
protected:
    void Listen() {
        listener.Listen([this] { ++loads; }, "test listener");
    }

    items_test::GameRecordScene world;
    game::GameDataLoadListener listener;
    int loads = 0;
};

TEST_F(GameDataLoadListenerTest, ListenerAfterTheOwnerTakesTheLoadThatAlreadyHappened) {
    world.CreateOwner({});
    Listen();
    EXPECT_EQ(loads, 1);

    // A second load must raise the count by one, so the catch-up call does not replace the
    // subscription.
    world.owner->Load();
    EXPECT_EQ(loads, 2);
}

TEST_F(GameDataLoadListenerTest, ListenerBeforeTheOwnerHearsItsFirstLoad) {
    world.CreateOwner({}, [this] {
        // Inside the creation batch the owner exists but has not loaded yet.
        Listen();
        EXPECT_EQ(loads, 0);
    });
    EXPECT_EQ(loads, 1);
}

TEST_F(GameDataLoadListenerTest, StopEndsListening) {
    world.CreateOwner({});
    Listen();
    listener.Stop();

    world.owner->Load();
    EXPECT_EQ(loads, 1);
    // Stop must also remove the entry from the owner's event, not just silence the callback.
    EXPECT_FALSE(world.owner->OnLoaded().HasListeners());
}

TEST_F(GameDataLoadListenerTest, NoOwnerIsLogged) {
    test_support::LogCapture log;
    Listen();

    EXPECT_EQ(loads, 0);
    EXPECT_TRUE(log.Has(engine::LogLevel::Warning, {"test listener", "no game record owner"}));
}

} // namespace
